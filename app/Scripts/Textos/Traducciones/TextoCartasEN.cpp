/*
 * Holds the English card names in the program and fills the general and relationship texts from
 * the content file when the component is created. The names therefore need no file, while the
 * texts depend on the assets path being set before OnCreate runs.
 */
#include "Scripts/Textos/Traducciones/TextoCartasEN.h"

#include "Scripts/Textos/Traducciones/ArchivoTextosCartas.h"
#include "engine/core/Registry.h"

// The position is the card index, the same N as in the content file's headers, so the order must
// not change: 0 to 21 are the major arcana, then come 14 cards each of wands from 22, cups from
// 36, swords from 50 and coins from 64.
const std::array<std::string, 78> TextoCartasEN::NombresCartas{
    "THE FOOL",         "THE MAGICIAN",     "THE HIGH PRIESTESS", "THE EMPRESS",     "THE EMPEROR",
    "THE HIEROPHANT",   "THE LOVERS",       "THE CHARIOT",        "JUSTICE",         "THE HERMIT",
    "WHEEL OF FORTUNE", "STRENGTH",         "THE HANGED MAN",     "DEATH",           "TEMPERANCE",
    "THE DEVIL",        "THE TOWER",        "THE STAR",           "THE MOON",        "THE SUN",
    "JUDGEMENT",        "THE WORLD",        "ACE OF WANDS",       "TWO OF WANDS",    "THREE OF WANDS",
    "FOUR OF WANDS",    "FIVE OF WANDS",    "SIX OF WANDS",       "SEVEN OF WANDS",  "EIGHT OF WANDS",
    "NINE OF WANDS",    "TEN OF WANDS",     "PAGE OF WANDS",      "KNIGHT OF WANDS", "QUEEN OF WANDS",
    "KING OF WANDS",    "ACE OF CUPS",      "TWO OF CUPS",        "THREE OF CUPS",   "FOUR OF CUPS",
    "FIVE OF CUPS",     "SIX OF CUPS",      "SEVEN OF CUPS",      "EIGHT OF CUPS",   "NINE OF CUPS",
    "TEN OF CUPS",      "PAGE OF CUPS",     "KNIGHT OF CUPS",     "QUEEN OF CUPS",   "KING OF CUPS",
    "ACE OF SWORDS",    "TWO OF SWORDS",    "THREE OF SWORDS",    "FOUR OF SWORDS",  "FIVE OF SWORDS",
    "SIX OF SWORDS",    "SEVEN OF SWORDS",  "EIGHT OF SWORDS",    "NINE OF SWORDS",  "TEN OF SWORDS",
    "PAGE OF SWORDS",   "KNIGHT OF SWORDS", "QUEEN OF SWORDS",    "KING OF SWORDS",  "ACE OF COINS",
    "TWO OF COINS",     "THREE OF COINS",   "FOUR OF COINS",      "FIVE OF COINS",   "SIX OF COINS",
    "SEVEN OF COINS",   "EIGHT OF COINS",   "NINE OF COINS",      "TEN OF COINS",    "PAGE OF COINS",
    "KNIGHT OF COINS",  "QUEEN OF COINS",   "KING OF COINS"};

void TextoCartasEN::OnCreate() { ArchivoTextosCartas::EscribirCatalogo(kArchivo, TextosCartas, TextosCartasRelacion); }

// The string is the key the class is registered under; a change to it must be matched wherever the
// component is named.
void TextoCartasEN::Registrar() { engine::Registry::Define<TextoCartasEN>("TextoCartasEN"); }
