#include "AppTest.h"

#include "Scripts/Diario/CompartirLectura.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/PreguntaTirada.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

using namespace engine;

namespace {
const char* kTexto = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";
}

// A question typed before the first card heads the interpretation, is kept with the reading, reads
// the same after the journal is closed and opened again (a restart), and is shared as typed: markup
// in it neither colours the screen nor goes missing from the shared text.
TEST_F(AppTest, AQuestionHeadsTheReadingIsKeptAcrossARestartAndIsSharedAsTyped) {
  LaunchToMenu();
  Tap("Canvas/BotonBaraja78");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/BotonTiradaCruzCelta");
  Wait(0.5);
  Frames(1);
  const std::string pregunta = "¿Y el amor? <color=#ff0000>sí</color> & ñ";
  Tap("Canvas/Cuerpo/Pregunta");
  ASSERT_NE(TextField::Editing(), nullptr);
  TextField::Type(pregunta);
  Tap("Canvas/Cuerpo/PanelBaraja/Carta0");
  EXPECT_FALSE(Object("Canvas/Cuerpo/Pregunta")->ActiveSelf()) << "the first card closes the question";
  TextField::Type(" more");
  for (int i = 1; i < 10; ++i) Tap("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
  EXPECT_EQ(PreguntaTirada::Actual(), pregunta);

  const std::string fresca = LabelAt(kTexto)->Text();
  const std::string bloque = PreguntaTirada::Bloque(pregunta);
  ASSERT_FALSE(bloque.empty());
  EXPECT_EQ(fresca.rfind(bloque, 0), 0u) << "the question comes first";
  EXPECT_EQ(fresca.find("<color=#ff0000>"), std::string::npos) << "typed markup is not markup";

  const std::string plano = CompartirLectura::TextoPlano("T", fresca);
  EXPECT_NE(plano.find(pregunta), std::string::npos) << plano.substr(0, 200);
  EXPECT_EQ(plano.find("\u2060"), std::string::npos);

  DiarioLecturas::Cerrar();
  DiarioLecturas::Abrir(carpeta_datos_);
  auto guardadas = DiarioLecturas::Diario().Newest(0, 1);
  ASSERT_EQ(guardadas.size(), 1u);
  EXPECT_EQ(guardadas[0].question, pregunta);
  DiarioLecturas::entrada_abierta = guardadas[0].id;
  Scenes::LoadImmediately("EscenaLecturaGuardada");
  Frames(2);
  EXPECT_EQ(LabelAt(kTexto)->Text(), fresca);

  // The next reading starts with no question.
  Scenes::LoadImmediately("MenuInicio");
  Frames(1);
  Tap("Canvas/BotonBaraja22");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/BotonTirada2");
  Wait(0.5);
  Frames(1);
  EXPECT_EQ(PreguntaTirada::Actual(), "");
  Tap("Canvas/Cuerpo/PanelBaraja/Carta0");
  Tap("Canvas/Cuerpo/PanelBaraja/Carta1");
  EXPECT_EQ(LabelAt(kTexto)->Text().rfind("<color=#7557c2>", 0), 0u) << "no question, no block";
}

// A note typed on a kept reading's page is kept when its typing ends, and also when the page is
// left mid-word; it shows again after a restart.
TEST_F(AppTest, ANoteOnAKeptReadingIsKeptWhenTypingEndsOrThePageIsLeftAndSurvivesARestart) {
  const char* kNota = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/Nota";
  LaunchToMenu();
  ReadSpread(0, 1);
  auto abrir = [&] {
    auto guardadas = DiarioLecturas::Diario().Newest(0, 1);
    ASSERT_EQ(guardadas.size(), 1u);
    DiarioLecturas::entrada_abierta = guardadas[0].id;
    Scenes::LoadImmediately("EscenaLecturaGuardada");
    Frames(2);
  };
  abrir();
  Tap(kNota);
  TextField::Type("Se cumplió en marzo.");
  TextField::EndEditing();
  EXPECT_EQ(DiarioLecturas::Diario().Newest(0, 1)[0].note, "Se cumplió en marzo.");

  Tap(kNota);
  TextField::Type(" Y <b>más");
  Scenes::LoadImmediately("EscenaDiario");  // left while typing
  Frames(1);
  DiarioLecturas::Cerrar();
  DiarioLecturas::Abrir(carpeta_datos_);
  EXPECT_EQ(DiarioLecturas::Diario().Newest(0, 1)[0].note, "Se cumplió en marzo. Y <b>más");
  abrir();
  EXPECT_EQ(Object(kNota)->Get<TextField>()->Text(), "Se cumplió en marzo. Y <b>más");
  EXPECT_EQ(DiarioLecturas::Aviso(0), "") << "nothing went wrong";
}
