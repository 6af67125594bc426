#pragma once
// Sharing a reading: a PNG of the spread and the whole interpretation laid out for reading (not a
// shot of the screen's scroll position) into the user's pictures folder, or the data folder when
// the desktop names none and the data folder outlives the run, and the reading's plain text on the
// clipboard.
#include "engine/ui/Graphics.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct CaraCompartida {
  engine::Picture cara;
  engine::RectF lugar;        // where the screen shows it, in canvas units
  int cuartos_de_vuelta = 0;  // as it lies: across its place, upside down (reversed), or both
};

class CompartirLectura {
 public:
  static constexpr int kAncho = 1080;

  // The title, then the interpretation, without its colour tags.
  static std::string TextoPlano(const std::string& titulo, const std::string& interpretacion);
  // Does both and returns what to tell the user, in the current language. Where the platform hands
  // the picture and the text on itself (a browser), it returns nothing and `avisar_despues` gets
  // what to tell once the platform says what happened.
  static std::string Compartir(const std::string& titulo, const std::string& fecha,
                               const std::vector<CaraCompartida>& caras, const std::string& interpretacion,
                               std::int64_t cuando, std::function<void(const std::string&)> avisar_despues = nullptr);
  // The picture's name without its extension, from the reading's local time: tarot-20261224-2315
  // (the platform adds -2, -3... when it is taken).
  static std::string Nombre(std::int64_t cuando);
};
