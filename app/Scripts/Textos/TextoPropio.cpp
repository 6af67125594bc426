#include "Scripts/Textos/TextoPropio.h"

#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"

void TextoPropio::OnCreate() {
  if (auto* etiqueta = GetComponent<engine::Label>()) etiqueta->SetText(std::string(TextosPropios::Texto(clave)));
}

void TextoPropio::Registrar() {
  engine::Registry::Define<TextoPropio>("TextoPropio")
      .Custom("clave", [](TextoPropio& t, const engine::Json& v, engine::LoadContext& ctx) {
        if (!v.is_string() || !TextosPropios::Existe(v.get<std::string>())) ctx.Fail("expected a key of TextosPropios");
        t.clave = v.get<std::string>();
      });
}
