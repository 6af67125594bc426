/*
 * Fills a label with the text of a key, and fills it again after a button press if the language is
 * no longer the one last shown.
 */
#include "Scripts/Textos/TextoPropio.h"

#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void TextoPropio::OnEnable() {
  engine::Button::Pressed().Connect(Life(), [this](engine::Button&) {
    // Presses of any button arrive here, so the comparison spares the label when the language is
    // the same.
    if (idioma_mostrado != TextosPropios::IdiomaActual()) Mostrar();
  });
}

void TextoPropio::Mostrar() {
  auto* etiqueta = GetComponent<engine::Label>();
  // Leaves idioma_mostrado as it was, so a later press tries again.
  if (!etiqueta) return;
  idioma_mostrado = TextosPropios::IdiomaActual();
  etiqueta->SetText(std::string(TextosPropios::Texto(clave, idioma_mostrado)));
}

void TextoPropio::Registrar() {
  engine::Registry::Define<TextoPropio>("TextoPropio")
      .Custom("clave", [](TextoPropio& t, const engine::Json& v, engine::LoadContext& ctx) {
        if (!v.is_string()) ctx.Fail("expected a text");
        std::string dada = v.get<std::string>();
        // An unknown key is reported while loading, before Mostrar would make Texto throw.
        if (!TextosPropios::Existe(dada)) ctx.Fail("no interface text \"" + dada + "\"");
        t.clave = std::move(dada);
      });
}
