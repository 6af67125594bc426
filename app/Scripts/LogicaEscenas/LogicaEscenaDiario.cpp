/*
 * Shows the journal as a scrolling list drawn by a small pool of row objects. Recargar counts the
 * entries, sizes the scroll content and calls Colocar; scrolling calls Colocar again, which gives
 * each row of the pool a position and has Rellenar write its texts. Entries come through
 * EntradaEn, which keeps a window of them in memory. The row buttons go the other way, from row to
 * position to entry, and a deletion waits in pendiente until the confirmation. After a change to
 * the journal Recargar must run, as positions and the window are then out of date.
 */
#include "Scripts/LogicaEscenas/LogicaEscenaDiario.h"

#include "Scripts/BarraSuperior.h"
#include "Scripts/CartasPropias.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Diario/FechaLocal.h"
#include "Scripts/Diario/TiradaGuardada.h"
#include "Scripts/Herramientas.h"
#include "Scripts/PanelEmergente.h"
#include "Scripts/Textos/Plural.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace {
// A card's name with no-break spaces: a row wraps between names, never after "EL" or "LE SEPT".
std::string NombreEntero(std::string nombre) {
  // Works byte by byte, which UTF-8 allows: no byte of an accented letter equals a plain space, so
  // only real spaces are replaced.
  std::string out;
  for (char c : nombre) out += c == ' ' ? std::string("\u00a0") : std::string(1, c);
  return out;
}

// Indices outside the deck are skipped, so the result can be shorter than `cartas` and its places
// need not match the spread's positions.
std::vector<std::string> NombresCartas(const std::vector<int>& cartas) {
  std::vector<std::string> out;
  for (int c : cartas) {
    if (!CartasTarot::baraja || c < 0 || c >= static_cast<int>(CartasTarot::baraja->size())) continue;
    out.push_back(NombreEntero((*CartasTarot::baraja)[static_cast<std::size_t>(c)].GetNombre()));
  }
  return out;
}

// As many names as the label's frame shows at its width, whole, and the count of the rest ("y 3
// más"): seven long names at 14 points on a narrow phone would run past the row's fixed height.
void PonerCartas(engine::Label& etiqueta, const std::vector<std::string>& nombres, std::int32_t idioma) {
  // Tries all the names first, then one fewer each time, setting the text and measuring it until
  // it fits. With seven names of which four fit, the label ends with four names and a count of 3.
  // A single name is kept even when too tall, and without a rectangle to measure against the full
  // list stays.
  const auto* rect = etiqueta.GetComponent<engine::LayoutRect>();
  for (std::size_t k = nombres.size(); k > 0; --k) {
    std::string texto;
    for (std::size_t i = 0; i < k; ++i) texto += (i ? " · " : "") + nombres[i];
    if (k < nombres.size())
      texto += " · " + Plural::Texto("diario_mas_cartas", static_cast<std::int64_t>(nombres.size() - k), idioma);
    etiqueta.SetText(std::move(texto));
    if (k == 1 || !rect || etiqueta.PreferredHeight() <= rect->Size().y) return;
  }
  // Reached only with no names: a reused row must lose the names of the entry it showed before.
  etiqueta.SetText({});
}

void PonerTexto(engine::SceneObject& fila, const char* hijo, std::string texto) {
  if (engine::SceneObject* o = fila.Child(hijo))
    if (auto* l = o->Get<engine::Label>()) l->SetText(std::move(texto));
}
}  // namespace

void LogicaEscenaDiario::OnCreate() { sonido_boton = Herramientas::BuscarSonidoBoton(); }

// Compares with the width and text size that Colocar stored at the last fill; exact float
// comparison works because both sides are read from the same sources.
void LogicaEscenaDiario::OnFrame() {
  // A resized window or another screen: the rows fit their names again at the new width or the
  // new least text size.
  if (AnchoFilas() == ancho_relleno && engine::Canvas::MinTextSize() == minimo_relleno) return;
  // Forgetting the positions makes Colocar fill every row in use; otherwise it would skip those
  // whose position has not changed.
  posicion_de_fila.assign(filas.size(), -1);
  Colocar();
}

// The first row stands for the whole pool; 0 when it or its Cartas child is missing.
float LogicaEscenaDiario::AnchoFilas() const {
  engine::SceneObject* fila = filas.empty() ? nullptr : filas.front();
  engine::SceneObject* cartas = fila ? fila->Child("Cartas") : nullptr;
  auto* rect = cartas ? cartas->Get<engine::LayoutRect>() : nullptr;
  return rect ? rect->Size().x : 0.0f;
}

void LogicaEscenaDiario::OnStart() {
  if (vista) vista->Scrolled().Connect(Life(), [this](float) { Colocar(); });
  if (texto_aviso) texto_aviso->SetText(DiarioLecturas::Aviso(TextosPropios::IdiomaActual()));
  Recargar();
}

void LogicaEscenaDiario::Recargar() {
  DiarioLecturas::Reintentar();
  total = DiarioLecturas::Diario().Count();
  // A deletion or an import shifts positions, so the cached entries no longer match them. An empty
  // window contains no position, which makes EntradaEn query again.
  ventana.clear();
  posicion_de_fila.assign(filas.size(), -1);
  if (vista && vista->Content()) {
    auto* contenido = vista->Content();
    // The content is as tall as the whole list, though only the pool exists: 10 entries at 280
    // give 2800.
    contenido->SetSizeDelta({contenido->SizeDelta().x, static_cast<float>(total) * alto_fila});
    vista->SetOffset(vista->Offset());  // back inside the shorter list after a delete
  }
  // Without a journal the notice says readings are not kept; "kept here" would contradict it.
  if (texto_vacio) texto_vacio->Object().SetActive(total == 0 && DiarioLecturas::Disponible());
  if (boton_borrar_todo) boton_borrar_todo->SetActive(total > 0);
  if (boton_exportar) boton_exportar->SetActive(total > 0);
  if (boton_importar) boton_importar->SetActive(DiarioLecturas::Disponible());
  Colocar();
}

void LogicaEscenaDiario::Colocar() {
  if (filas.empty()) return;
  ancho_relleno = AnchoFilas();
  minimo_relleno = engine::Canvas::MinTextSize();
  const auto n = static_cast<std::int64_t>(filas.size());
  const float desplazamiento = vista ? vista->Offset() : 0.0f;
  // With rows of 280, an offset of 700 gives 700 / 280 = 2.5, so position 2 is the first, partly
  // scrolled out. A pool of 6 then shows positions 2 to 7, with 6 and 7 on rows 0 and 1. One row
  // further on, only position 8 is new, and it takes row 2, which position 2 has left.
  const auto primera = static_cast<std::int64_t>(std::floor(desplazamiento / alto_fila));
  // Row k of the pool always shows a position p with p % n == k: a row still in view keeps its texts.
  for (std::int64_t p = primera; p < primera + n; ++p) {
    const auto k = static_cast<std::size_t>(p % n);
    engine::SceneObject* fila = filas[k];
    if (!fila) continue;
    // Past the last entry the row is hidden, and its -1 makes the row buttons ignore it.
    if (p >= total) {
      fila->SetActive(false);
      posicion_de_fila[k] = -1;
      continue;
    }
    fila->SetActive(true);
    if (posicion_de_fila[k] == p) continue;
    posicion_de_fila[k] = p;
    if (auto* rect = fila->Get<engine::LayoutRect>())
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, static_cast<float>(p) * alto_fila});
    Rellenar(*fila, p);
  }
}

// The pointer leads into `ventana` and holds only until the next query or Recargar replaces the
// entries; null when the journal gave no entry for that position.
const journal::Entry* LogicaEscenaDiario::EntradaEn(std::int64_t p) {
  const auto tam = static_cast<std::int64_t>(ventana.size());
  if (p < ventana_desde || p >= ventana_desde + tam) {
    // Three pools' worth around the view: a scroll of a screen or two needs no new query.
    const auto n = static_cast<std::int64_t>(std::max<std::size_t>(filas.size(), 1));
    // One pool before p and two from p on: with 6 rows, p = 20 reads 18 entries from 14, positions
    // 14 to 31. Near the top the start stops at 0.
    ventana_desde = std::max<std::int64_t>(0, p - n);
    ventana = DiarioLecturas::Diario().Newest(ventana_desde, static_cast<int>(3 * n));
  }
  const std::int64_t i = p - ventana_desde;
  return i >= 0 && i < static_cast<std::int64_t>(ventana.size()) ? &ventana[static_cast<std::size_t>(i)] : nullptr;
}

// The title starts as the damaged-entry text and is replaced only if the entry proves to be a
// daily card with exactly one card or a spread that TiradaGuardada can rebuild. A damaged entry
// still shows its date, with the names cleared.
void LogicaEscenaDiario::Rellenar(engine::SceneObject& fila, std::int64_t p) {
  const journal::Entry* e = EntradaEn(p);
  const std::int32_t idioma = TextosPropios::IdiomaActual();
  std::string titulo(TextosPropios::Texto("diario_entrada_danada", idioma));
  std::vector<std::string> cartas;
  if (e && e->kind == journal::Kind::DailyCard && e->cards.size() == 1) {
    titulo = TextosPropios::Texto("titulo_carta_del_dia", idioma);
    cartas = NombresCartas(e->cards);
  } else if (auto t = e ? TiradaGuardada::Desde(*e) : std::nullopt) {
    titulo = CartasPropias::ConMarca(BarraSuperior::TituloDeTirada(t->numero_cartas, t->tipo_tirada), t->a_mano);
    cartas = NombresCartas(e->cards);
  }
  PonerTexto(fila, "Fecha", e ? FechaLocal::Formatear(e->when, idioma) : std::string());
  PonerTexto(fila, "Titulo", titulo);
  if (engine::SceneObject* o = fila.Child("Cartas"))
    if (auto* l = o->Get<engine::Label>()) PonerCartas(*l, cartas, idioma);
}

// Turns a row number given by a button into a list position; a number outside the pool gives -1,
// like an unused row.
std::int64_t LogicaEscenaDiario::PosicionDeFila(int fila) const {
  if (fila < 0 || static_cast<std::size_t>(fila) >= posicion_de_fila.size()) return -1;
  return posicion_de_fila[static_cast<std::size_t>(fila)];
}

void LogicaEscenaDiario::BotonAbrirFila(int fila) {
  const std::int64_t p = PosicionDeFila(fila);
  const journal::Entry* e = p >= 0 ? EntradaEn(p) : nullptr;
  if (!e) return;
  const char* escena = nullptr;
  if (e->kind == journal::Kind::DailyCard && e->cards.size() == 1)
    escena = "EscenaCartaDelDia";
  else if (TiradaGuardada::Desde(*e))
    escena = "EscenaLecturaGuardada";
  if (!escena) return;  // a damaged entry opens nothing; it can still be deleted
  Herramientas::ActivarSonido(sonido_boton);
  // The id is left here for the screen about to open, so it must be set before the move starts.
  // The move waits for the length of the button's sound.
  DiarioLecturas::entrada_abierta = e->id;
  StartSequence(Herramientas::CargarEscena(escena, Herramientas::DuracionClip(sonido_boton)));
}

void LogicaEscenaDiario::BotonBorrarFila(int fila) {
  const std::int64_t p = PosicionDeFila(fila);
  const journal::Entry* e = p >= 0 ? EntradaEn(p) : nullptr;
  if (!e || !confirmacion) return;
  Herramientas::ActivarSonido(sonido_boton);
  // The id is kept rather than the row or position, since a row may show another entry by the time
  // the user confirms. Nothing is deleted yet.
  pendiente = e->id;
  if (texto_confirmacion) texto_confirmacion->SetText(std::string(TextosPropios::Texto("diario_confirmar_borrar_una")));
  confirmacion->Abrir();
}

void LogicaEscenaDiario::BotonBorrarTodo() {
  if (total == 0 || !confirmacion) return;
  Herramientas::ActivarSonido(sonido_boton);
  // 0 stands for the whole journal, which is why BotonConfirmarBorrado takes only values above 0
  // as entry ids.
  pendiente = 0;
  if (texto_confirmacion)
    texto_confirmacion->SetText(Plural::Texto("diario_confirmar_borrar_todo", total, TextosPropios::IdiomaActual()));
  confirmacion->Abrir();
}

void LogicaEscenaDiario::BotonConfirmarBorrado() {
  Herramientas::ActivarSonido(sonido_boton);
  if (pendiente > 0)
    DiarioLecturas::Borrar(pendiente);
  else if (pendiente == 0)
    DiarioLecturas::BorrarTodo();
  // Back to -1, so a second press on the confirm button deletes nothing.
  pendiente = -1;
  if (confirmacion) confirmacion->Cerrar();
  if (texto_aviso) texto_aviso->SetText(DiarioLecturas::Aviso(TextosPropios::IdiomaActual()));
  Recargar();
}

// Only the notice line changes; the rows stay as they are.
void LogicaEscenaDiario::BotonExportar() {
  Herramientas::ActivarSonido(sonido_boton);
  const std::string mensaje = DiarioLecturas::Exportar();
  if (texto_aviso) texto_aviso->SetText(mensaje);
}

void LogicaEscenaDiario::BotonImportar() {
  Herramientas::ActivarSonido(sonido_boton);
  const std::string mensaje = DiarioLecturas::ImportarUltima();
  if (texto_aviso) texto_aviso->SetText(mensaje);
  // Entries may have been added anywhere in the order, so everything is counted and filled again.
  // Recargar does not touch the notice, so the import's message stays.
  Recargar();
}

void LogicaEscenaDiario::Registrar() {
  engine::Registry::Define<LogicaEscenaDiario>("LogicaEscenaDiario")
      .Field("vista", &LogicaEscenaDiario::vista)
      .Custom("alto_fila",
              [](LogicaEscenaDiario& l, const engine::Json& v, engine::LoadContext& ctx) {
                // Colocar divides by this height, so zero and negative values must not get in; 49
                // is refused, 50 accepted.
                if (!v.is_number() || v.get<double>() < 50) ctx.Fail("expected a row height of at least 50");
                l.alto_fila = v.get<float>();
              })
      .Field("filas", &LogicaEscenaDiario::filas)
      .Field("texto_vacio", &LogicaEscenaDiario::texto_vacio)
      .Field("texto_aviso", &LogicaEscenaDiario::texto_aviso)
      .Field("boton_borrar_todo", &LogicaEscenaDiario::boton_borrar_todo)
      .Field("boton_exportar", &LogicaEscenaDiario::boton_exportar)
      .Field("boton_importar", &LogicaEscenaDiario::boton_importar)
      .Field("confirmacion", &LogicaEscenaDiario::confirmacion)
      .Field("texto_confirmacion", &LogicaEscenaDiario::texto_confirmacion)
      .Op("BotonAbrirFila", &LogicaEscenaDiario::BotonAbrirFila)
      .Op("BotonBorrarFila", &LogicaEscenaDiario::BotonBorrarFila)
      .Op("BotonBorrarTodo", &LogicaEscenaDiario::BotonBorrarTodo)
      .Op("BotonConfirmarBorrado", &LogicaEscenaDiario::BotonConfirmarBorrado)
      .Op("BotonExportar", &LogicaEscenaDiario::BotonExportar)
      .Op("BotonImportar", &LogicaEscenaDiario::BotonImportar);
}
