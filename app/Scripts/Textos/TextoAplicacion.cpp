/*
 * Holds the interface texts in Spanish, English and French, together with the string each one
 * currently shows. The constant rows are built first, then each current string starts as a copy of
 * its row's first element. EstablecerIdioma later overwrites those copies from another element,
 * the same one for the whole set. Readers take the current strings directly, so nothing tells them
 * about a switch: a label filled earlier keeps its old text until someone copies the string again.
 * A new text needs a row, a current string and an assignment in EstablecerIdioma, besides its two
 * declarations in the header.
 */
#include "Scripts/Textos/TextoAplicacion.h"

#include "Scripts/Textos/Idiomas.h"

#include "ExplicacionArcanos.h"
#include "engine/core/InterfaceLanguage.h"

#include <stdexcept>

// The suffix tells which language the button selects, and the element tells which language the
// word is written in. With French showing (element 2) the three buttons read "Espagnol", "Anglais"
// and "Français". The element order Spanish, English, French holds for each row below. A row with
// a missing translation would still compile and leave an empty string at the end, while a fourth
// element would not compile.
const TextoAplicacion::Entrada TextoAplicacion::array_texto_boton_idioma_es{"Español", "Spanish", "Espagnol"};
const TextoAplicacion::Entrada TextoAplicacion::array_texto_boton_idioma_en{"Inglés", "English", "Anglais"};
const TextoAplicacion::Entrada TextoAplicacion::array_texto_boton_idioma_fr{"Francés", "French", "Français"};
// The long explanation comes from three constants in ExplicacionArcanos.h, listed in the same
// language order. Entrada holds std::string, so the row keeps its own copy of each text.
const TextoAplicacion::Entrada TextoAplicacion::array_explicacion_arcanos{kExplicacionArcanosES, kExplicacionArcanosEN,
                                                                          kExplicacionArcanosFR};
// The \n splits the caption into two lines, with the card count on the second. It is part of the
// text in all three languages, so a new translation needs it too.
const TextoAplicacion::Entrada TextoAplicacion::array_texto_boton_tirada_arcanos_mayores{
    "Tirada con los Arcanos mayores\n(22 Cartas)", "Draw with the Major Arcana\n(22 Cards)",
    "Tirage avec les Arcanes majeurs\n(22 Cartes)"};
// The 78 is the whole deck, 22 major and 56 minor cards, so the 22 of the entry above are counted
// in it.
const TextoAplicacion::Entrada TextoAplicacion::array_texto_boton_tirada_arcanos_menores{
    "Tirada con los Arcanos menores\n(78 Cartas)", "Draw with the Minor Arcana\n(78 Cards)",
    "Tirage avec les Arcanes mineurs\n(78 Cartes)"};
const TextoAplicacion::Entrada TextoAplicacion::array_texto_boton_informacion_arcanos{
    "Sobre los Arcanos", "About the Arcana", "À propos des Arcanes"};
// Each caption is stored as a whole phrase instead of being put together around a number, because
// the number's place differs: "Tirada de 2 cartas" has it near the end, "2-card draw" at the
// start.
const TextoAplicacion::Entrada TextoAplicacion::array_texto_boton_tirada_2_cartas{"Tirada de 2 cartas", "2-card draw",
                                                                                  "Tirage de 2 cartes"};
const TextoAplicacion::Entrada TextoAplicacion::array_texto_boton_tirada_3_cartas{"Tirada de 3 cartas", "3-card draw",
                                                                                  "Tirage de 3 cartes"};
const TextoAplicacion::Entrada TextoAplicacion::array_texto_boton_tirada_7_cartas{"Tirada de 7 cartas", "7-card draw",
                                                                                  "Tirage de 7 cartes"};
// The relationship draws have captions of their own, apart from the plain draws with the same
// number of cards. Their position titles further down are separate too, so changing one set leaves
// the other as it was.
const TextoAplicacion::Entrada TextoAplicacion::array_texto_boton_tirada_3_cartas_relacion{
    "Tirada de la relación 3 cartas", "3-card relationship draw", "Tirage relationnel de 3 cartes"};
const TextoAplicacion::Entrada TextoAplicacion::array_texto_boton_tirada_7_cartas_relacion{
    "Tirada de la relación 7 cartas", "7-card relationship draw", "Tirage relationnel de 7 cartes"};
// Position titles are numbered from 0, so the first card of a draw is carta_0. This draw has two:
// the situation, then the advice.
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_2c_carta_0{
    "Esta carta muestra tu situación actual", "This card shows your current situation",
    "Cette carte montre votre situation actuelle"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_2c_carta_1{
    "Esta carta representa el consejo del Tarot", "This card represents Tarot's advice",
    "Cette carte représente les conseils du Tarot"};
// Three positions in order of time: 0 is the past, 1 the present and 2 the future. The title's
// meaning hangs on its number, so swapping two rows would caption the wrong card.
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_3c_carta_0{
    "Esta carta representa el Pasado", "This card represents the Past", "Cette carte représente le passé"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_3c_carta_1{
    "Esta carta representa el Presente", "This card represents the Present", "Cette carte représente le présent"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_3c_carta_2{
    "Esta carta representa Futuro", "This card represents Future", "Cette carte représente l'avenir"};
// Seven positions, 0 to 6, that do not simply run through time: distant past, immediate past,
// outside influences, obstacles, present, influences on the future, outcome. The present is
// therefore position 4, not the middle number 3.
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_carta_0{
    "Esta carta muestra el Pasado lejano", "This card shows the distant Past", "Cette carte montre le passé lointain"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_carta_1{
    "Esta carta muestra el Pasado inmediato", "This card shows the immediate Past",
    "Cette carte montre le passé immédiat"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_carta_2{
    "Esta carta muestra las influencias externas a las que estamos sometidos",
    "This card shows external influences we are subjected to",
    "Cette carte montre les influences externes auxquelles nous sommes soumis"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_carta_3{
    "Esta carta representa los óbstaculos que tenemos", "This card represents the obstacles we face",
    "Cette carte représente les obstacles auxquels nous sommes confrontés"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_carta_4{
    "Esta carta muesta el panorama actual", "This card shows the current panorama",
    "Cette carte montre le panorama actuel"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_carta_5{
    "Esta carta indica las influencias para el futuro", "This card indicates influences for the future",
    "Cette carte indique les influences pour l'avenir"};
// Number 6 is the seventh and last position, the outcome of the reading.
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_carta_6{
    "Esta muestra el resultado de la lectura", "This card shows the outcome of the reading",
    "Cette carte montre le résultat de la lecture"};
// The first two positions belong together: the second says "their partner", meaning the partner of
// the person the first one names. The third is about the relationship itself.
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_3c_relacion_carta_0{
    "Esta carta representa a la persona que realiza la consulta", "This card represents the person making the inquiry",
    "Cette carte représente la personne qui fait la demande"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_3c_relacion_carta_1{
    "Esta carta representa a su pareja o posible pareja", "This card represents their partner or potential partner",
    "Cette carte représente leur partenaire ou partenaire potentiel"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_3c_relacion_carta_2{
    "Esta carta representa la energía de la relación", "This card represents the energy of the relationship",
    "Cette carte représente l'énergie de la relation"};
// These seven titles have nothing in common with the plain seven-card set but their numbering:
// position 0 here is the feelings of the person asking, there it is the distant past. Code that
// picks a title has to know the kind of draw as well as the number of cards.
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_relacion_carta_0{
    "Esta carta muestra que siente sobre la relación la persona que realiza la consulta",
    "This card shows what the person making the inquiry feels about the relationship",
    "Cette carte montre ce que ressent la personne qui fait la demande sur la relation"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_relacion_carta_1{
    "Esta carta muestra a la pareja del consultante. Para quién se realiza la consulta",
    "This card shows the consultant's partner. For whom the inquiry is made",
    "Cette carte montre le partenaire du consultant. Pour qui la demande est faite"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_relacion_carta_2{
    "Esta muestra como se siente el consultante en la relación en el presente",
    "This card shows how the consultant feels about the relationship in the present",
    "Cette carte montre comment le consultant se sent par rapport à la relation dans le présent"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_relacion_carta_3{
    "Esta carta muestra como se sentirá el consultante en el futuro inmediato de la relación",
    "This card shows how the consultant will feel in the immediate future of the relationship",
    "Cette carte montre comment le consultant se sentira dans l'avenir immédiat de la relation"};
// Central by what the text says, not by its number: position 4 is the fifth of the seven cards.
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_relacion_carta_4{
    "Esta es la carta central de la tirada. Lo que esperamos de la relación",
    "This is the central card of the draw. What we expect from the relationship",
    "Cette carte est la carte centrale du tirage. Ce que nous attendons de la relation"};
// Positions 5 and 6 continue the timeline of position 3: immediate future, then six months to a
// year, then the long term.
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_relacion_carta_5{
    "Esta carta indica el futuro en un periodo aproximado de seis meses a un año",
    "This card indicates the future in a period of approximately six months to a year",
    "Cette carte indique l'avenir sur une période d'environ six mois à un an"};
const TextoAplicacion::Entrada TextoAplicacion::array_titulo_significado_7c_relacion_carta_6{
    "Esta carta indica (si la relación aún perdura) su futuro a largo plazo",
    "This card indicates (if the relationship still endures) its long-term future",
    "Cette carte indique (si la relation perdure encore) son avenir à long terme"};

// The current strings start in Spanish; defined after the arrays, which this file initialises first.
std::string TextoAplicacion::texto_boton_idioma_es = array_texto_boton_idioma_es[0];
// These are copies, not references into the rows, so assigning to them later never alters the
// translations. Their starting value is set while the program's statics are initialised. C++ gives
// no order between files for that, so a static in another file that reads one of them in its own
// initialiser may find it not yet built.
std::string TextoAplicacion::texto_boton_idioma_en = array_texto_boton_idioma_en[0];
std::string TextoAplicacion::texto_boton_idioma_fr = array_texto_boton_idioma_fr[0];
// Copies the full explanation text, so the Spanish version exists twice in memory from the start:
// once in the row, once as the current string.
std::string TextoAplicacion::explicacion_arcanos = array_explicacion_arcanos[0];
std::string TextoAplicacion::texto_boton_tirada_arcanos_mayores = array_texto_boton_tirada_arcanos_mayores[0];
std::string TextoAplicacion::texto_boton_tirada_arcanos_menores = array_texto_boton_tirada_arcanos_menores[0];
std::string TextoAplicacion::texto_boton_informacion_arcanos = array_texto_boton_informacion_arcanos[0];
std::string TextoAplicacion::texto_boton_tirada_2_cartas = array_texto_boton_tirada_2_cartas[0];
std::string TextoAplicacion::texto_boton_tirada_3_cartas = array_texto_boton_tirada_3_cartas[0];
std::string TextoAplicacion::texto_boton_tirada_7_cartas = array_texto_boton_tirada_7_cartas[0];
std::string TextoAplicacion::texto_boton_tirada_3_cartas_relacion = array_texto_boton_tirada_3_cartas_relacion[0];
std::string TextoAplicacion::texto_boton_tirada_7_cartas_relacion = array_texto_boton_tirada_7_cartas_relacion[0];
// From here on come the position titles. Each line has to name the same text on both sides; the
// compiler would accept a mismatched pair, since all the rows have the same type.
std::string TextoAplicacion::titulo_significado_2c_carta_0 = array_titulo_significado_2c_carta_0[0];
std::string TextoAplicacion::titulo_significado_2c_carta_1 = array_titulo_significado_2c_carta_1[0];
std::string TextoAplicacion::titulo_significado_3c_carta_0 = array_titulo_significado_3c_carta_0[0];
std::string TextoAplicacion::titulo_significado_3c_carta_1 = array_titulo_significado_3c_carta_1[0];
std::string TextoAplicacion::titulo_significado_3c_carta_2 = array_titulo_significado_3c_carta_2[0];
std::string TextoAplicacion::titulo_significado_7c_carta_0 = array_titulo_significado_7c_carta_0[0];
std::string TextoAplicacion::titulo_significado_7c_carta_1 = array_titulo_significado_7c_carta_1[0];
std::string TextoAplicacion::titulo_significado_7c_carta_2 = array_titulo_significado_7c_carta_2[0];
std::string TextoAplicacion::titulo_significado_7c_carta_3 = array_titulo_significado_7c_carta_3[0];
std::string TextoAplicacion::titulo_significado_7c_carta_4 = array_titulo_significado_7c_carta_4[0];
std::string TextoAplicacion::titulo_significado_7c_carta_5 = array_titulo_significado_7c_carta_5[0];
std::string TextoAplicacion::titulo_significado_7c_carta_6 = array_titulo_significado_7c_carta_6[0];
std::string TextoAplicacion::titulo_significado_3c_relacion_carta_0 = array_titulo_significado_3c_relacion_carta_0[0];
std::string TextoAplicacion::titulo_significado_3c_relacion_carta_1 = array_titulo_significado_3c_relacion_carta_1[0];
std::string TextoAplicacion::titulo_significado_3c_relacion_carta_2 = array_titulo_significado_3c_relacion_carta_2[0];
std::string TextoAplicacion::titulo_significado_7c_relacion_carta_0 = array_titulo_significado_7c_relacion_carta_0[0];
std::string TextoAplicacion::titulo_significado_7c_relacion_carta_1 = array_titulo_significado_7c_relacion_carta_1[0];
std::string TextoAplicacion::titulo_significado_7c_relacion_carta_2 = array_titulo_significado_7c_relacion_carta_2[0];
std::string TextoAplicacion::titulo_significado_7c_relacion_carta_3 = array_titulo_significado_7c_relacion_carta_3[0];
std::string TextoAplicacion::titulo_significado_7c_relacion_carta_4 = array_titulo_significado_7c_relacion_carta_4[0];
std::string TextoAplicacion::titulo_significado_7c_relacion_carta_5 = array_titulo_significado_7c_relacion_carta_5[0];
// Last of the 34 current strings. Each of them has a matching assignment in EstablecerIdioma; a
// string left out there would silently stay in Spanish after a switch.
std::string TextoAplicacion::titulo_significado_7c_relacion_carta_6 = array_titulo_significado_7c_relacion_carta_6[0];

// Works in three steps: check the index, pass the language on to Idiomas and to the engine, then
// copy one element of each row into its current string. With 1, for example, texto_boton_idioma_fr
// becomes "French" and texto_boton_tirada_2_cartas becomes "2-card draw". Labels are not touched
// here, so a screen that is already showing must copy the strings again. Assigning a std::string
// may move its characters, so a view or c_str() pointer taken from one of these strings must not
// be kept across a call.
void TextoAplicacion::EstablecerIdioma(std::int32_t indice_idioma) {
  // Checked first, so a bad index leaves the whole table in its previous language.
  if (indice_idioma < 0 || indice_idioma > 2)
    throw std::out_of_range("language index " + std::to_string(indice_idioma));
  // The cast comes after the range check on purpose: a negative index would turn into a huge
  // unsigned number, and operator[] on std::array does not check its bounds. Past this point i is
  // 0, 1 or 2.
  const auto i = static_cast<std::size_t>(indice_idioma);
  // TextosPropios takes its language from Idiomas::Actual, so the index has to be passed on here
  // as well; the assignments below cover this class's strings alone.
  Idiomas::FijarActual(indice_idioma);
  // The engine is given the language's code from the Idiomas entry, not the index used by the rows
  // here. The explicit std::string makes an owned copy of that code for the call.
  engine::InterfaceLanguage::Set(std::string(Idiomas::De(indice_idioma).codigo));
  // All assignments use the same i, which keeps the set in one language. They run one after
  // another with no lock, so a reader on another thread could meet a mixture of old and new
  // strings.
  texto_boton_idioma_es = array_texto_boton_idioma_es[i];
  texto_boton_idioma_en = array_texto_boton_idioma_en[i];
  texto_boton_idioma_fr = array_texto_boton_idioma_fr[i];
  // The largest copy of the switch, since this entry is the full explanation text.
  explicacion_arcanos = array_explicacion_arcanos[i];
  texto_boton_tirada_arcanos_mayores = array_texto_boton_tirada_arcanos_mayores[i];
  texto_boton_tirada_arcanos_menores = array_texto_boton_tirada_arcanos_menores[i];
  texto_boton_informacion_arcanos = array_texto_boton_informacion_arcanos[i];
  texto_boton_tirada_2_cartas = array_texto_boton_tirada_2_cartas[i];
  texto_boton_tirada_3_cartas = array_texto_boton_tirada_3_cartas[i];
  texto_boton_tirada_7_cartas = array_texto_boton_tirada_7_cartas[i];
  texto_boton_tirada_3_cartas_relacion = array_texto_boton_tirada_3_cartas_relacion[i];
  texto_boton_tirada_7_cartas_relacion = array_texto_boton_tirada_7_cartas_relacion[i];
  // The position titles follow in the order of their rows, which makes it easy to compare the two
  // lists when an entry is added.
  titulo_significado_2c_carta_0 = array_titulo_significado_2c_carta_0[i];
  titulo_significado_2c_carta_1 = array_titulo_significado_2c_carta_1[i];
  titulo_significado_3c_carta_0 = array_titulo_significado_3c_carta_0[i];
  titulo_significado_3c_carta_1 = array_titulo_significado_3c_carta_1[i];
  titulo_significado_3c_carta_2 = array_titulo_significado_3c_carta_2[i];
  titulo_significado_7c_carta_0 = array_titulo_significado_7c_carta_0[i];
  titulo_significado_7c_carta_1 = array_titulo_significado_7c_carta_1[i];
  titulo_significado_7c_carta_2 = array_titulo_significado_7c_carta_2[i];
  titulo_significado_7c_carta_3 = array_titulo_significado_7c_carta_3[i];
  titulo_significado_7c_carta_4 = array_titulo_significado_7c_carta_4[i];
  titulo_significado_7c_carta_5 = array_titulo_significado_7c_carta_5[i];
  titulo_significado_7c_carta_6 = array_titulo_significado_7c_carta_6[i];
  titulo_significado_3c_relacion_carta_0 = array_titulo_significado_3c_relacion_carta_0[i];
  titulo_significado_3c_relacion_carta_1 = array_titulo_significado_3c_relacion_carta_1[i];
  titulo_significado_3c_relacion_carta_2 = array_titulo_significado_3c_relacion_carta_2[i];
  // The relationship titles are switched like the rest, even if no such draw is open, so a screen
  // started later finds them already in the right language.
  titulo_significado_7c_relacion_carta_0 = array_titulo_significado_7c_relacion_carta_0[i];
  titulo_significado_7c_relacion_carta_1 = array_titulo_significado_7c_relacion_carta_1[i];
  titulo_significado_7c_relacion_carta_2 = array_titulo_significado_7c_relacion_carta_2[i];
  titulo_significado_7c_relacion_carta_3 = array_titulo_significado_7c_relacion_carta_3[i];
  titulo_significado_7c_relacion_carta_4 = array_titulo_significado_7c_relacion_carta_4[i];
  titulo_significado_7c_relacion_carta_5 = array_titulo_significado_7c_relacion_carta_5[i];
  // The last assignment; from here on all 34 strings are in the chosen language. Calling again
  // with the same index writes the same texts once more and does no harm.
  titulo_significado_7c_relacion_carta_6 = array_titulo_significado_7c_relacion_carta_6[i];
}
