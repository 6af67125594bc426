/*
 * Builds the fixed table of spreads once and answers look-ups in it by menu code or by a pair of
 * card count and kind. Entries hold no finished interface text: each name or title is a pointer to
 * a string or a key, resolved when it is read, so the table need not be rebuilt when the language
 * changes. Look-ups hand out pointers and references into the table, which stay good because it is
 * const and is never resized.
 */
#include "Scripts/Tiradas.h"

#include "Scripts/Textos/TextoAplicacion.h"
#include "Scripts/Textos/TextosPropios.h"

std::string TextoTirada::Actual() const { return fijo ? *fijo : std::string(TextosPropios::Texto(propio)); }

namespace {
using T = TextoAplicacion;

// Keeps the addresses, not the words, so a string reassigned later shows its new value; the
// strings passed in must outlive the table.
std::vector<TextoTirada> Fijos(std::initializer_list<const std::string*> textos) {
  std::vector<TextoTirada> v;
  for (const std::string* t : textos) v.push_back({t, {}});
  return v;
}

// A null pointer is what makes Actual() look the key up. The views do not own their characters, so
// pass string literals or other storage that lasts as long as the table.
std::vector<TextoTirada> Propios(std::initializer_list<std::string_view> claves) {
  std::vector<TextoTirada> v;
  for (std::string_view c : claves) v.push_back({nullptr, c});
  return v;
}

// The journal keeps the codes, so changing an existing one would make saved rows name another
// spread.
std::vector<Tirada> Construir() {
  const auto dos = Fijos({&T::titulo_significado_2c_carta_0, &T::titulo_significado_2c_carta_1});
  const auto tres =
      Fijos({&T::titulo_significado_3c_carta_0, &T::titulo_significado_3c_carta_1, &T::titulo_significado_3c_carta_2});
  const auto siete =
      Fijos({&T::titulo_significado_7c_carta_0, &T::titulo_significado_7c_carta_1, &T::titulo_significado_7c_carta_2,
             &T::titulo_significado_7c_carta_3, &T::titulo_significado_7c_carta_4, &T::titulo_significado_7c_carta_5,
             &T::titulo_significado_7c_carta_6});
  // The relationship spreads take the titles of the spread of their size and differ only in the
  // cards' texts.
  return {
      {0, NumeroCartasTirada::dos, TipoTirada::tirada_normal, 2, 0, {&T::texto_boton_tirada_2_cartas, {}}, dos, false},
      {1,
       NumeroCartasTirada::tres,
       TipoTirada::tirada_normal,
       3,
       1,
       {&T::texto_boton_tirada_3_cartas, {}},
       tres,
       false},
      {2,
       NumeroCartasTirada::siete,
       TipoTirada::tirada_normal,
       7,
       2,
       {&T::texto_boton_tirada_7_cartas, {}},
       siete,
       false},
      {3,
       NumeroCartasTirada::tres,
       TipoTirada::tirada_relacion,
       3,
       1,
       {&T::texto_boton_tirada_3_cartas_relacion, {}},
       tres,
       true},
      {4,
       NumeroCartasTirada::siete,
       TipoTirada::tirada_relacion,
       7,
       2,
       {&T::texto_boton_tirada_7_cartas_relacion, {}},
       siete,
       true},
      // The Celtic Cross: the cross (present, what crosses it, root, past, crown, near future), then
      // the staff from the bottom up.
      {5,
       NumeroCartasTirada::diez,
       TipoTirada::tirada_normal,
       10,
       3,
       {nullptr, "boton_tirada_cruz_celta"},
       Propios({"cruz_celta_carta_0", "cruz_celta_carta_1", "cruz_celta_carta_2", "cruz_celta_carta_3",
                "cruz_celta_carta_4", "cruz_celta_carta_5", "cruz_celta_carta_6", "cruz_celta_carta_7",
                "cruz_celta_carta_8", "cruz_celta_carta_9"}),
       false},
  };
}
}  // namespace

const std::vector<Tirada>& Tiradas::Todas() {
  static const std::vector<Tirada> todas = Construir();
  return todas;
}

const Tirada* Tiradas::PorCodigo(std::int32_t codigo) {
  for (const Tirada& t : Todas())
    if (t.codigo == codigo) return &t;
  return nullptr;
}

const Tirada& Tiradas::De(NumeroCartasTirada numero, TipoTirada tipo) {
  const auto& todas = Todas();
  bool numero_conocido = false;
  for (const Tirada& t : todas) numero_conocido = numero_conocido || t.numero == numero;
  // Seven must keep an entry in the table, or this replacement would find nothing and the last
  // line would answer with the first spread.
  if (!numero_conocido) numero = NumeroCartasTirada::siete;
  if (tipo != TipoTirada::tirada_normal) tipo = TipoTirada::tirada_relacion;
  for (const Tirada& t : todas)
    if (t.numero == numero && t.tipo == tipo) return t;
  // Reached when the count exists but not with this kind: two cards for a relationship gives code
  // 0, and ten gives code 5.
  for (const Tirada& t : todas)
    if (t.numero == numero) return t;
  return todas.front();
}
