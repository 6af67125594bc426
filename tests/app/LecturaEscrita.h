#pragma once
// The fixed parts of a composed interpretation, written out by hand: the position titles of every
// spread in the three languages and the colour markup around a card's block. Tests compare what the
// app composes against these, never against the tables the app composes from, so that a wrong or
// shuffled title fails them.
#include <string>
#include <vector>

namespace lectura_escrita {

// The titles of the positions of a spread of `cartas` cards, position 0 first, in language
// `idioma` (0 Spanish, 1 English, 2 French). A relationship spread shows the titles of the normal
// spread of its size.
inline const std::vector<std::string>& Titulos(int idioma, int cartas) {
  static const std::vector<std::string> dos[] = {
      {"Esta carta muestra tu situación actual", "Esta carta representa el consejo del Tarot"},
      {"This card shows your current situation", "This card represents Tarot's advice"},
      {"Cette carte montre votre situation actuelle", "Cette carte représente les conseils du Tarot"},
  };
  static const std::vector<std::string> tres[] = {
      {"Esta carta representa el Pasado", "Esta carta representa el Presente", "Esta carta representa Futuro"},
      {"This card represents the Past", "This card represents the Present", "This card represents Future"},
      {"Cette carte représente le passé", "Cette carte représente le présent", "Cette carte représente l'avenir"},
  };
  static const std::vector<std::string> siete[] = {
      {"Esta carta muestra el Pasado lejano", "Esta carta muestra el Pasado inmediato",
       "Esta carta muestra las influencias externas a las que estamos sometidos",
       "Esta carta representa los óbstaculos que tenemos", "Esta carta muesta el panorama actual",
       "Esta carta indica las influencias para el futuro", "Esta muestra el resultado de la lectura"},
      {"This card shows the distant Past", "This card shows the immediate Past",
       "This card shows external influences we are subjected to", "This card represents the obstacles we face",
       "This card shows the current panorama", "This card indicates influences for the future",
       "This card shows the outcome of the reading"},
      {"Cette carte montre le passé lointain", "Cette carte montre le passé immédiat",
       "Cette carte montre les influences externes auxquelles nous sommes soumis",
       "Cette carte représente les obstacles auxquels nous sommes confrontés", "Cette carte montre le panorama actuel",
       "Cette carte indique les influences pour l'avenir", "Cette carte montre le résultat de la lecture"},
  };
  static const std::vector<std::string> diez[] = {
      {"El presente", "Lo que se cruza en tu camino", "La raíz de la situación", "El pasado que se aleja",
       "Lo que puedes alcanzar", "El futuro cercano", "Tu actitud", "Tu entorno", "Esperanzas y temores",
       "El desenlace"},
      {"The present", "What crosses your path", "The root of the matter", "The past that is leaving",
       "What you can reach", "The near future", "Your stance", "Your surroundings", "Hopes and fears", "The outcome"},
      {"Le présent", "Ce qui vous fait obstacle", "La racine de la situation", "Le passé qui s’éloigne",
       "Ce que vous pouvez atteindre", "L’avenir proche", "Votre attitude", "Votre entourage", "Espoirs et craintes",
       "L’issue"},
  };
  const auto& tabla = cartas == 2 ? dos : cartas == 3 ? tres : cartas == 7 ? siete : diez;
  return tabla[idioma];
}

// One position of the interpretation: the card's name in purple, its title in yellow, its text.
inline std::string Bloque(const std::string& nombre, const std::string& titulo, const std::string& texto) {
  return "<color=#7557c2>" + nombre + "</color>\n\n<color=#FFFF96>" + titulo + "</color>\n\n" + texto + "\n\n";
}

}  // namespace lectura_escrita
