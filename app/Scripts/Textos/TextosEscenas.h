#pragma once
// The screen text binders: each copies the current interface strings into its screen's labels when
// the screen starts. Only the options binder refreshes on demand (after a language change).
#include "engine/core/Component.h"

namespace engine {
class Label;
}

class TextoEscenaMenuPrincipal : public engine::Component {
 public:
  engine::Label* texto_boton_tirada_22 = nullptr;
  engine::Label* texto_boton_tirada_78 = nullptr;
  engine::Label* texto_informacion_arcanos = nullptr;
  static void Registrar();

 protected:
  void OnStart() override;
};

class TextoEscenaMenuTiradas : public engine::Component {
 public:
  engine::Label* texto_boton_tirada_2_cartas = nullptr;
  engine::Label* texto_boton_tirada_3_cartas = nullptr;
  engine::Label* texto_boton_tirada_7_cartas = nullptr;
  engine::Label* texto_boton_tirada_3_cartas_relacion = nullptr;
  engine::Label* texto_boton_tirada_7_cartas_relacion = nullptr;
  static void Registrar();

 protected:
  void OnStart() override;
};

class TextoEscenaExplicacionArcanos : public engine::Component {
 public:
  engine::Label* texto_explicacion_arcanos = nullptr;
  static void Registrar();

 protected:
  void OnStart() override;
};

class TextoEscenaOpciones : public engine::Component {
 public:
  engine::Label* texto_boton_es = nullptr;
  engine::Label* texto_boton_en = nullptr;
  engine::Label* texto_boton_fr = nullptr;
  void EstablecerTexto();
  static void Registrar();

 protected:
  void OnStart() override { EstablecerTexto(); }
};
