/*
 * Checks how the interface language is chosen, applied, saved and restored, by driving the app
 * through its menus. Tests either store a value under "Idioma" and load the options screen, or tap
 * a language button, then look at labels, button borders, card names and the stored value. The
 * language lives both in the settings and in class-wide texts, so a test that imitates a restart
 * has to reset the two separately.
 */
#include "AppTest.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/Herramientas.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "Scripts/Textos/Traducciones/TextoCartasFR.h"
#include "engine/core/Device.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenText.h"

using namespace engine;

namespace {
// The position in this array equals the stored language value: 0 Spanish, 1 English, 2 French. The
// loops below rely on that when they compare the index with the expected language.
const char* kBorders[3] = {"Canvas/Cuerpo/BotonEs/Borde", "Canvas/Cuerpo/BotonEn/Borde", "Canvas/Cuerpo/BotonFr/Borde"};
}

// The last row stores 5, which no button has: the screen falls to French (border 2, "Espagnol")
// yet leaves 5 in the settings.
TEST_F(AppTest, OptionsScreenStartShowsTheSavedLanguagesBorderAndAppliesIt) {
  LaunchToMenu();
  struct Row {
    int saved, border;
    const char* es;  // the label of the Spanish button, in the applied language
  };
  for (const Row& r : {Row{0, 0, "Español"}, Row{1, 1, "Spanish"}, Row{2, 2, "Espagnol"}, Row{5, 2, "Espagnol"}}) {
    Settings::SetInt("Idioma", r.saved);
    Scenes::LoadImmediately("EscenaOpciones");
    Frames(1);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(Object(kBorders[b])->ActiveSelf(), b == r.border) << r.saved;
    EXPECT_EQ(TextAt("Canvas/Cuerpo/BotonEs/Texto"), r.es) << r.saved;
    EXPECT_EQ(Settings::GetInt("Idioma"), r.saved) << "the stored value is not written back";
  }
}

TEST_F(AppTest, TheFrenchButtonSwitchesCardsInterfaceSavedValueBorderAndLabels) {
  LaunchToMenu();
  Tap("Canvas/BotonOpciones");
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaOpciones");
  Frames(1);
  // The screen's heading is read aloud first, never drawn: the top bar shows no title here.
  EXPECT_EQ(DescribeScreen().texts.at(0), "Opciones");
  EXPECT_EQ(LabelAt("Canvas/Cuerpo/TituloVoz")->Color().a, 0);
  // Counted just before the tap, because the earlier tap on the menu may have added clicks of its
  // own.
  int clicks = Clicks();
  Tap("Canvas/Cuerpo/BotonFr");
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_EQ(SceneName(), "EscenaOpciones") << "the screen stays";
  EXPECT_EQ((*CartasTarot::baraja)[8].GetNombre(), "LA JUSTICE");
  EXPECT_EQ((*CartasTarot::baraja)[8].GetTextoCarta(), TextoCartasFR::TextosCartas[8]);
  EXPECT_EQ(Settings::GetInt("Idioma"), 2);
  EXPECT_EQ(TextoAplicacion::texto_boton_tirada_7_cartas, "Tirage de 7 cartes");
  for (int b = 0; b < 3; ++b) EXPECT_EQ(Object(kBorders[b])->ActiveSelf(), b == 2);
  EXPECT_EQ(TextAt("Canvas/Cuerpo/BotonEs/Texto"), "Espagnol");
  EXPECT_EQ(TextAt("Canvas/Cuerpo/BotonEn/Texto"), "Anglais");
  EXPECT_EQ(TextAt("Canvas/Cuerpo/BotonFr/Texto"), "Français");
  // The button labels were checked straight after the tap, with no frame between; the heading is
  // checked only after one more frame.
  Frames(1);
  EXPECT_EQ(DescribeScreen().texts.at(0), "Options") << "the heading follows the new language";
  // A value no button passes changes nothing.
  auto* logic = Scenes::Find("Logica")->GetByTypeName("LogicaEscenaOpciones");
  // Calls the button's handler by name with 3, a value that cannot be reached by tapping. Unlike
  // the stored 5 above, it does not fall to French by default: the saved 2 and the French border
  // stay simply because nothing is touched.
  Registry::Find("LogicaEscenaOpciones")->operations.at("BotonIdioma").call(*logic, 3);
  EXPECT_EQ(Settings::GetInt("Idioma"), 2);
  EXPECT_TRUE(Object(kBorders[2])->ActiveSelf());
}

TEST_F(AppTest, AfterChoosingEnglishTheMenusAndTheNextInterpretationAreEnglish) {
  LaunchToMenu();
  Tap("Canvas/BotonOpciones");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/BotonEn");
  EXPECT_EQ(TextAt("Canvas/Cuerpo/BotonEs/Texto"), "Spanish");
  Back();
  Wait(0.5);
  ASSERT_EQ(SceneName(), "MenuInicio");
  Frames(1);
  EXPECT_EQ(TextAt("Canvas/BotonBaraja22/Texto"), "Draw with the Major Arcana\n(22 Cards)");
  EXPECT_EQ(TextAt("Canvas/BotonArcanos/Texto"), "About the Arcana");
  Tap("Canvas/BotonBaraja78");
  Wait(0.5);
  Frames(1);
  EXPECT_EQ(TextAt("Canvas/Cuerpo/BotonTiradaRelacion3/Texto"), "3-card relationship draw");
  Tap("Canvas/Cuerpo/BotonTirada2");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/PanelBaraja/Carta0");
  Tap("Canvas/Cuerpo/PanelBaraja/Carta1");
  const std::string text = TextAt("Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion");
  EXPECT_NE(text.find("<color=#FFFF96>This card shows your current situation</color>"), std::string::npos);
  EXPECT_NE(text.find("<color=#FFFF96>This card represents Tarot's advice</color>"), std::string::npos);
  // The name is looked up through the drawn index instead of being written here, so the check
  // holds whichever card came up first.
  const auto& first = (*CartasTarot::baraja)[static_cast<std::size_t>(DatosGenerales::array_indices_tirada[0])];
  EXPECT_NE(text.find(first.GetNombre()), std::string::npos);
  EXPECT_TRUE(first.GetNombre().find_first_of("ÁÉÍÓÚÑ") == std::string::npos);
}

// In each row the chosen language differs from the one the device would give (Spanish for es_ES,
// English for de_DE), so the menu text can match only if the saved choice wins.
TEST_F(AppTest, AChosenLanguageSurvivesTheNextStartOnAnyDevice) {
  struct Row {
    const char* device;
    const char* button;
    int saved;
    const char* menu22;
  };
  for (const Row& r : {Row{"es_ES", "Canvas/Cuerpo/BotonFr", 2, "Tirage avec les Arcanes majeurs\n(22 Cartes)"},
                       Row{"de_DE", "Canvas/Cuerpo/BotonEs", 0, "Tirada con los Arcanos mayores\n(22 Cartas)"}}) {
    // Settings are closed before the files are cleared and opened after, so the second row cannot
    // inherit the first row's saved 2.
    Settings::Close();
    files_.files.clear();
    Settings::Open(files_, "/mem/settings.json");
    Device::OverrideLanguage(r.device);
    Herramientas::cargando_escena = false;
    LaunchToMenu();
    Tap("Canvas/BotonOpciones");
    Wait(0.5);
    Frames(1);
    Tap(r.button);
    Frames(1);  // written at the end of the frame
    // A new process: settings read back from the file, class-wide state from its initial values.
    Settings::Close();
    Settings::Open(files_, "/mem/settings.json");
    // Puts the texts back to Spanish, so that French in the first row can come only from the value
    // read back from the file.
    TextoAplicacion::EstablecerIdioma(0);
    Scenes::Reset();
    Herramientas::cargando_escena = false;
    LaunchToMenu();
    EXPECT_EQ(Settings::GetInt("Idioma"), r.saved) << r.device;
    EXPECT_EQ(TextAt("Canvas/BotonBaraja22/Texto"), r.menu22) << r.device;
  }
}
