/*
 * Tests the spelling and typography checks, first as rules on small made-up inputs and then on the
 * texts the app ships. The rule tests use a dictionary of a few words, so their results do not
 * depend on what is installed. Text is split into words, each word is judged by the dictionary and
 * by a word list with accepted and refused words per language, and what fails comes back as a list
 * of faults. Languages are numbered 0 Spanish, 1 English and 2 French throughout, and the same
 * number picks the dictionary, the word list section and the text column.
 */
#include "Scripts/Textos/RevisionTextosPropios.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "Scripts/Textos/TextosPropios.h"
#include "Scripts/Textos/Traducciones/OrtografiaTextosCartas.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// A dictionary of a few words, so the rules are tested apart from hunspell.
class FakeDictionary final : public engine::SpellDictionary {
 public:
  explicit FakeDictionary(std::set<std::string> words) : words_(std::move(words)) {}
  // Matches exactly, capitals included: a dictionary holding "walk" does not know "Walk". The
  // expected faults below rely on that.
  bool Knows(std::string_view w) override { return words_.count(std::string(w)) > 0; }

 private:
  std::set<std::string> words_;
};

// Fills in one card and leaves the others empty. Empty texts give no faults, so whatever is
// reported belongs to this card.
ContenidoCartas WithText(int card, const std::string& general, const std::string& relationship = "") {
  ContenidoCartas c;
  c.generales[static_cast<std::size_t>(card)] = general;
  c.relaciones[static_cast<std::size_t>(card)] = relationship;
  return c;
}
// Flattens each fault to "card kind rule", for example "5 general spelling: ...", so that a whole
// result can be compared at once, order included.
std::vector<std::string> Rules(const std::vector<FaltaTexto>& faults) {
  std::vector<std::string> out;
  for (auto& f : faults) out.push_back(std::to_string(f.carta) + " " + f.tipo + " " + f.regla);
  return out;
}
}  // namespace

// Apostrophes, straight or curly, and hyphens stay only between letters: "nobody's" is one word,
// while the quotes around "quoted" and the dashes around "dash" fall away. Numbers such as 10 are
// not words.
TEST(SpellingWords, SplitsProseIntoWordsKeepingInnerApostrophesAndHyphens) {
  struct Case {
    const char* text;
    std::vector<std::string> words;
  } cases[] = {
      {"You leap, into the unknown.", {"You", "leap", "into", "the", "unknown"}},
      {"nobody's self-assured 'quoted'", {"nobody's", "self-assured", "quoted"}},
      {"l\u2019amour et d\u2019or\u2019", {"l\u2019amour", "et", "d\u2019or"}},
      {"\u00ab\u00a0joie\u00a0\u00bb\u202f; \u00bfqu\u00e9?", {"joie", "qu\u00e9"}},
      {"Ni\u00f1o \u2014 ten 10 -dash- end-", {"Ni\u00f1o", "ten", "dash", "end"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(OrtografiaTextosCartas::Palabras(c.text), c.words) << c.text;
}

TEST(SpellingWordList, ReadsSectionsAcceptedAndRefusedWordsAndReportsStrayLines) {
  auto l = ListaPalabras::Leer(
      "# comment\n"
      "stray\n"
      "[es]\nPapisa\n\n"
      "[en]\n!Toward\r\ntwo words\n"
      "[fr]\nArcanes\n");
  EXPECT_EQ(l.aceptadas[0], (std::set<std::string>{"Papisa"}));
  // Refused words are stored in lower case, so that a refusal also covers the capitalised form;
  // accepted ones keep their capitals, as "Papisa" shows.
  EXPECT_EQ(l.rechazadas[1], (std::set<std::string>{"toward"}));
  EXPECT_EQ(l.aceptadas[2], (std::set<std::string>{"Arcanes"}));
  ASSERT_EQ(l.problemas.size(), 2u);
  EXPECT_NE(l.problemas[0].find("line 2"), std::string::npos);
  EXPECT_NE(l.problemas[1].find("line 8"), std::string::npos);
}

TEST(SpellingCheck, ReportsUnknownAndRefusedWordsOncePerTextAndAcceptsListedOnes) {
  FakeDictionary dict({"walk", "towards", "toward", "the", "light", "self", "assured", "Tarot"});
  auto lista = ListaPalabras::Leer("[en]\nPapisa\n!toward\n");
  // "toward" is in the dictionary and still reported, because a refusal outweighs it. "ligth"
  // occurs twice and is reported once, while "toward" and "Toward" count as different words. The
  // relationship text adds nothing: "Papisa" passes through the list and "self-assured" through
  // its two parts.
  auto faults = OrtografiaTextosCartas::Revisar(
      WithText(5, "Walk toward the ligth, the ligth, Toward.", "self-assured Papisa walk towards the light"), 1, dict,
      lista);
  EXPECT_EQ(Rules(faults), (std::vector<std::string>{
                               "5 general spelling: unknown word \"Walk\"",
                               "5 general spelling: \"toward\" is refused by our word list",
                               "5 general spelling: unknown word \"ligth\"",
                               "5 general spelling: \"Toward\" is refused by our word list",
                           }));
  // The list of one language does not serve another.
  EXPECT_EQ(Rules(OrtografiaTextosCartas::Revisar(WithText(0, "Papisa"), 0, dict, lista)),
            (std::vector<std::string>{"0 general spelling: unknown word \"Papisa\""}));
  // A compound passes on its parts, unless one of them is refused.
  EXPECT_TRUE(OrtografiaTextosCartas::Revisar(WithText(1, "self-assured"), 1, dict, lista).empty());
  EXPECT_EQ(OrtografiaTextosCartas::Revisar(WithText(1, "self-toward"), 1, dict, lista).size(), 1u);
}

TEST(InterfaceTextCheck, NamesTheKeyOfAMisspeltOrBadlySetTextAndLeavesPlacesOut) {
  using Fila = std::pair<std::string_view, std::array<std::string_view, 3>>;
  // A key followed by its Spanish, English and French texts. The names in braces are in no
  // dictionary here, so they would be reported if the places were not left out.
  const Fila filas[] = {
      {"bien", {"", "Delete {archivo} now", "Effacer\u202f?"}},
      {"mal", {"", "Delte it's {n}", "Effacer ? C'est"}},
  };
  FakeDictionary dict({"Delete", "now", "it's", "Effacer", "C'est"});
  const ListaPalabras lista;
  // "it's" is in the dictionary and is still a fault, of typography, because its apostrophe is
  // straight. Typography faults come before spelling ones.
  EXPECT_EQ(RevisionTextosPropios::Revisar(filas, 1, &dict, lista),
            (std::vector<std::string>{"mal: typography: a straight apostrophe, where \u2019 is written",
                                      "mal: spelling: unknown word \"Delte\""}));
  EXPECT_EQ(RevisionTextosPropios::Revisar(filas, 2, nullptr, lista),
            (std::vector<std::string>{
                "mal: typography: a straight apostrophe, where \u2019 is written",
                "mal: French typography: a no-break space is needed before ; : ! ? and inside \u00ab \u00bb"}))
      << "without a dictionary the typography is still checked";
  // Each language's typography: Spanish writes no apostrophes, so none is asked of it.
  const struct {
    const char* texto;
    int idioma;
    std::size_t faltas;
  } casos[] = {
      {"\u00bfBorrar? S\u00ed: ya", 0, 0},
      {"l'ami", 0, 0},
      {"it\u2019s done: yes", 1, 0},
      {"it's", 1, 1},
      {"\u00ab\u202foui\u202f\u00bb\u00a0!", 2, 0},
      {"\u00ab oui \u00bb", 2, 1},
      {"Fin ; suite", 2, 1},
      {"l\u2019ami\u00a0:", 2, 0},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ValidadorTextosCartas::Tipografia(c.texto, c.idioma).size(), c.faltas) << c.texto << " " << c.idioma;
}

// The shipped texts against the installed dictionaries and our word list. The test command
// installs the dictionaries, so a missing one is a fault here, not a skip.
TEST(ShippedContent, CardTextsAndArcanaExplanationAreSpeltRightWithOurWordList) {
  const std::string assets = testing_support::AssetsDir();
  ASSERT_FALSE(assets.empty());
  auto lista = ListaPalabras::LeerArchivo(assets + "/" + OrtografiaTextosCartas::kArchivoLista);
  // The message is evaluated only when the check fails, that is when there is at least one
  // problem, so taking the first is valid.
  EXPECT_TRUE(lista.problemas.empty()) << lista.problemas[0];
  // Must follow the language numbering, because `i` also picks the dictionary, the interface
  // column and the Arcana explanation.
  const char* files[3] = {"/content/cartas_es.txt", "/content/cartas_en.txt", "/content/cartas_fr.txt"};
  for (std::size_t i = 0; i < 3; ++i) {
    std::string why;
    auto dict = engine::SpellDictionary::Open(OrtografiaTextosCartas::kDiccionarios[i], &why);
    if (!dict) {
      ADD_FAILURE() << why << " (scripts/setup.sh installs hunspell-es, hunspell-en-gb and hunspell-fr)";
      // Goes on to the next language, so one missing dictionary does not hide the faults in the
      // others.
      continue;
    }
    auto c = ArchivoTextosCartas::LeerArchivo(assets + files[i]);
    // Each fault is reported as a failure of its own and the loop goes on, so a single run lists
    // every one.
    for (auto& f : OrtografiaTextosCartas::Revisar(c, static_cast<int>(i), *dict, lista))
      ADD_FAILURE() << files[i] << ": " << f.Describir("lang");
    // Our own interface table, each language's column.
    for (auto& r : RevisionTextosPropios::Revisar(TextosPropios::Filas(), static_cast<int>(i), dict.get(), lista))
      ADD_FAILURE() << "interface text " << i << ": " << r;
    // The Arcana explanation is ours too, and compiled in.
    for (auto& r : OrtografiaTextosCartas::RevisarTexto(TextoAplicacion::array_explicacion_arcanos[i],
                                                        static_cast<int>(i), *dict, lista))
      ADD_FAILURE() << "Arcana explanation " << i << ": " << r;
  }
}
