#pragma once
// Spoken names of the buttons that show no words (the back arrow, an advert's close control, the
// face-down cards of the deck, a card's face), for the screen's words that a screen reader reads
// (engine/ui/ScreenText.h).
#include <string>

namespace engine {
class SceneObject;
}

std::string NombreBotonSinTexto(const engine::SceneObject& boton);
