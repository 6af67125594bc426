/*
 * Ties a text field to the note of a kept reading. At start it fills the field from the reading
 * held by lectura, then leaves a callback that writes the text back through DiarioLecturas when
 * editing ends. The reading must be loaded before OnStart runs, since without one the field is
 * hidden and no callback is set.
 */
#include "Scripts/Diario/NotaLectura.h"

#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/LogicaEscenas/LogicaEscenaLecturaGuardada.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextField.h"

#include <memory>
#include <string>

void NotaLectura::OnStart() {
  if (!campo || !lectura) return;
  if (!lectura->Tirada()) {
    campo->Object().SetActive(false);  // nothing to write a note on
    return;
  }
  campo->maxCodePoints = kMaximo;
  campo->SetPlaceholder(std::string(TextosPropios::Texto("nota_marcador")));
  campo->SetText(lectura->Tirada()->nota);
  const std::int64_t id = lectura->Id();
  // The callback captures copies and no pointer to this component. The shared string lets it
  // remember the last saved text between edits: an unchanged note writes nothing, and a failed
  // save leaves the old text there, so ending the next edit tries again.
  auto guardada = std::make_shared<std::string>(lectura->Tirada()->nota);
  campo->onEnd = [id, guardada](const std::string& nota) {
    if (nota == *guardada) return;
    if (DiarioLecturas::GuardarNota(id, nota)) *guardada = nota;
  };
}

void NotaLectura::Registrar() {
  engine::Registry::Define<NotaLectura>("NotaLectura")
      .Field("campo", &NotaLectura::campo)
      .Field("lectura", &NotaLectura::lectura);
}
