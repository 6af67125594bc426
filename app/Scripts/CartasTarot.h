#pragma once
// The deck: 78 card records in card index order (0-21 the Major Arcana, then Wands, Cups, Swords,
// Coins), each with its face and its name and texts in the current card language. Built each time
// the component's screen starts; held class-wide for the reading screens.
#include "engine/core/Component.h"
#include "engine/ui/Graphics.h"

#include <memory>
#include <string>
#include <vector>

class CartasTarot : public engine::Component {
 public:
  class Carta {
   public:
    Carta() = default;
    const std::string& GetNombre() const { return NombreCarta; }
    const std::string& GetTextoCarta() const { return TextoCarta; }
    const std::string& GetTextoCartaRelacion() const { return TextoCartaRelacion; }
    const engine::Picture& GetSprite() const { return ImagenCarta; }
    void SetNombre(std::string nombre) { NombreCarta = std::move(nombre); }
    void SetTextoCarta(std::string texto) { TextoCarta = std::move(texto); }
    void SetTextoCartaRelacion(std::string texto) { TextoCartaRelacion = std::move(texto); }
    void SetSprite(engine::Picture s) { ImagenCarta = std::move(s); }

   private:
    std::string TextoCarta;
    std::string TextoCartaRelacion;
    std::string NombreCarta;
    engine::Picture ImagenCarta;
  };

  static constexpr int kNumeroCartas = 78;
  // Null until the first build; then 78 records. A new build replaces the whole array.
  static inline std::shared_ptr<std::vector<Carta>> baraja;
  std::vector<engine::Picture> array_imagenes_cartas;

  // 0 Spanish, 1 English, any other value French. Without a deck it does nothing.
  static void EstablecerTextosCartas(std::int32_t indice_idioma);
  void ConstruirBaraja();
  static void Registrar();

 protected:
  void OnStart() override;
};
