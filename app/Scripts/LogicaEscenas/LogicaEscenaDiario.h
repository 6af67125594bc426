#pragma once
// The journal screen: every kept reading, newest first, in a list that lays out only the rows in
// view. The scene gives a small pool of row objects; as the list scrolls each row that leaves the
// view is moved to the place coming into view and only then gets new texts, so scrolling through
// thousands of entries costs the same as through ten. A tap on a row reopens it; its delete button
// and the "delete all" button ask first. Export writes the journal to a file the user keeps, import
// merges the newest such file back; what came of either shows in the notice line. A row shows as
// many card names as fit it whole, and counts the rest.
#include "engine/core/Component.h"
#include "services/journal/Journal.h"

#include <cstdint>
#include <vector>

namespace engine {
class Label;
class LayoutRect;
class ScrollView;
class SoundSource;
}  // namespace engine
class PanelEmergente;

class LogicaEscenaDiario : public engine::Component {
 public:
  engine::ScrollView* vista = nullptr;
  float alto_fila = 280;  // distance from one row to the next, in canvas units
  // Each row has the children Fecha, Titulo, Cartas (labels) and Borrar (its delete button).
  std::vector<engine::SceneObject*> filas;
  engine::Label* texto_vacio = nullptr;
  engine::Label* texto_aviso = nullptr;
  engine::SceneObject* boton_borrar_todo = nullptr;
  engine::SceneObject* boton_exportar = nullptr;
  engine::SceneObject* boton_importar = nullptr;
  PanelEmergente* confirmacion = nullptr;
  engine::Label* texto_confirmacion = nullptr;

  void BotonAbrirFila(int fila);
  void BotonBorrarFila(int fila);
  void BotonBorrarTodo();
  void BotonConfirmarBorrado();
  void BotonExportar();
  void BotonImportar();
  static void Registrar();

  std::int64_t Entradas() const { return total; }
  // The entry shown by a row, or -1 when the row is out of use.
  std::int64_t PosicionDeFila(int fila) const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  bool NeedsFrame() const override { return false; }

 private:
  float AnchoFilas() const;
  void Recargar();
  void Colocar();
  void Rellenar(engine::SceneObject& fila, std::int64_t posicion);
  const journal::Entry* EntradaEn(std::int64_t posicion);

  engine::SoundSource* sonido_boton = nullptr;
  std::int64_t total = 0;
  std::vector<std::int64_t> posicion_de_fila;  // per row of the pool; -1 unused
  std::vector<journal::Entry> ventana;         // the entries around the view, read in one query
  std::int64_t ventana_desde = 0;
  std::int64_t pendiente = -1;  // the entry id a confirmation is about; 0 for all
  float ancho_relleno = -1;     // the names' width the rows were filled at
  float minimo_relleno = -1;    // and the least text size then
};
