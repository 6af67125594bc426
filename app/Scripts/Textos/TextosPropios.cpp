/*
 * Looks up interface texts in one table built at compile time, where each row pairs a key with its
 * Spanish, English and French wording. Buscar does the searching for both Existe and Texto: the
 * first asks just whether a row was found, the second goes on to pick one translation. The
 * language is either passed in by the caller or read from Idiomas at the moment of the call. The
 * result is a view of the table's own text, with markers such as {n} or {archivo} still in it, so
 * filling them in is the caller's job. The table itself never changes while the program runs.
 */
#include "Scripts/Textos/TextosPropios.h"

#include "Scripts/Textos/Idiomas.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
using Fila = std::pair<std::string_view, TextosPropios::Entrada>;

// One row per text: key, then Spanish, English, French. Each feature keeps its rows in its own
// block, so that blocks grow without touching each other.
constexpr Fila kTabla[] = {
    // -- Spread screen and comfort --
    // {n} stands for a number of cards. Counted texts come in pairs, "_uno" and "_varios" (Plural.h).
    {"pista_elige_cartas", {"Elige {n} cartas", "Choose {n} cards", "Choisissez {n} cartes"}},
    {"pista_quedan_cartas_uno", {"Queda {n}", "{n} left", "Plus qu’une carte"}},
    {"pista_quedan_cartas_varios", {"Quedan {n}", "{n} left", "Plus que {n} cartes"}},
    {"opcion_cartas_invertidas", {"Cartas al revés", "Reversed cards", "Cartes à l’envers"}},
    {"opcion_reducir_movimiento", {"Reducir movimiento", "Reduce motion", "Réduire les animations"}},
    {"opcion_texto_grande", {"Texto más grande", "Larger text", "Texte plus grand"}},
    {"opcion_privacidad_anuncios", {"Privacidad de los anuncios", "Advert privacy", "Confidentialité des publicités"}},
    {"titulo_opciones", {"Opciones", "Options", "Options"}},

    // -- Celtic Cross --
    {"boton_tirada_cruz_celta", {"Cruz celta (10 cartas)", "Celtic Cross (10 cards)", "Croix celtique (10 cartes)"}},
    {"cruz_celta_carta_0", {"El presente", "The present", "Le présent"}},
    {"cruz_celta_carta_1", {"Lo que se cruza en tu camino", "What crosses your path", "Ce qui vous fait obstacle"}},
    {"cruz_celta_carta_2", {"La raíz de la situación", "The root of the matter", "La racine de la situation"}},
    {"cruz_celta_carta_3", {"El pasado que se aleja", "The past that is leaving", "Le passé qui s’éloigne"}},
    {"cruz_celta_carta_4", {"Lo que puedes alcanzar", "What you can reach", "Ce que vous pouvez atteindre"}},
    {"cruz_celta_carta_5", {"El futuro cercano", "The near future", "L’avenir proche"}},
    {"cruz_celta_carta_6", {"Tu actitud", "Your stance", "Votre attitude"}},
    {"cruz_celta_carta_7", {"Tu entorno", "Your surroundings", "Votre entourage"}},
    {"cruz_celta_carta_8", {"Esperanzas y temores", "Hopes and fears", "Espoirs et craintes"}},
    {"cruz_celta_carta_9", {"El desenlace", "The outcome", "L’issue"}},

    // -- Reversed cards --
    // Follows a reversed card's name in its heading.
    {"carta_invertida", {"(al revés)", "(reversed)", "(à l’envers)"}},

    // -- The question asked before a spread --
    {"pregunta_marcador",
     {"¿Qué preguntas a las cartas?", "What do you ask the cards?", "Que demandez-vous aux cartes ?"}},

    {"nota_marcador", {"Escribe aquí una nota…", "Write a note here…", "Écrivez ici une note…"}},

    // -- A reading from one's own deck --
    {"boton_cartas_propias", {"Con mis propias cartas", "With my own cards", "Avec mes propres cartes"}},
    // {n} is the position picked next, {total} the spread's count, {titulo} the position's title.
    {"cartas_propias_posicion",
     {"Carta {n} de {total}: {titulo}", "Card {n} of {total}: {titulo}", "Carte {n} sur {total} : {titulo}"}},
    {"cartas_propias_toca",
     {"Toca la carta que has sacado.", "Tap the card you drew.", "Touchez la carte que vous avez tirée."}},
    {"cartas_propias_repetida",
     {"Esa carta ya está en esta lectura.", "That card is already in this reading.",
      "Cette carte est déjà dans ce tirage."}},
    {"cartas_propias_al_derecho", {"Al derecho", "Upright", "À l’endroit"}},
    {"cartas_propias_del_reves", {"Al revés", "Reversed", "À l’envers"}},
    // Follows a reading's title in the journal, on its page and where it is shared.
    {"marca_a_mano", {"anotada a mano", "entered by hand", "saisi à la main"}},

    // -- Journal, card of the day, gallery --
    // French puts a narrow no-break space (U+202F) before ; : ! ? and inside « ».
    {"boton_diario", {"Diario", "Journal", "Journal"}},
    {"boton_carta_del_dia", {"Carta del día", "Card of the day", "Carte du jour"}},
    {"titulo_diario", {"Diario", "Journal", "Journal"}},
    {"diario_vacio",
     {"Aún no hay lecturas en el diario. Cada lectura que termines se guardará aquí.",
      "No readings in the journal yet. Every reading you finish is saved here.",
      "Le journal est encore vide. Chaque tirage terminé y sera conservé."}},
    {"diario_borrar_todo", {"Borrar todo", "Delete all", "Tout effacer"}},
    // {n} stands for the number of entries.
    {"diario_confirmar_borrar_todo_uno",
     {"¿Borrar la única entrada del diario? No se puede deshacer.",
      "Delete the journal’s only entry? This cannot be undone.",
      "Effacer la seule entrée du journal\u202f? C’est définitif."}},
    {"diario_confirmar_borrar_todo_varios",
     {"¿Borrar las {n} entradas del diario? No se puede deshacer.",
      "Delete all {n} journal entries? This cannot be undone.",
      "Effacer les {n} entrées du journal\u202f? C’est définitif."}},
    {"diario_confirmar_borrar_una",
     {"¿Borrar esta entrada del diario?", "Delete this entry from the journal?",
      "Effacer cette entrée du journal\u202f?"}},
    {"boton_borrar", {"Borrar", "Delete", "Effacer"}},
    {"boton_cancelar", {"Cancelar", "Cancel", "Annuler"}},
    {"diario_mas_cartas_uno", {"y {n} más", "and {n} more", "et {n} autre"}},
    {"diario_mas_cartas_varios", {"y {n} más", "and {n} more", "et {n} autres"}},
    {"diario_entrada_danada", {"Entrada dañada", "Damaged entry", "Entrée illisible"}},
    // {archivo} stands for the name the old file was saved under (a name, never a folder).
    {"diario_aviso_ilegible",
     {"El diario anterior no se ha podido leer: se ha guardado aparte como {archivo} y se ha empezado uno nuevo.",
      "The previous journal could not be read: it was saved separately as {archivo} and a new one was started.",
      "L’ancien journal était illisible\u202f: il a été conservé à part sous le nom {archivo} et un nouveau journal "
      "a été créé."}},
    {"diario_aviso_version",
     {"El diario anterior es de una versión más reciente de la aplicación: se ha guardado aparte como {archivo} y "
      "se ha empezado uno nuevo.",
      "The previous journal comes from a newer version of the app: it was saved separately as {archivo} and a new "
      "one was started.",
      "L’ancien journal vient d’une version plus récente de l’application\u202f: il a été conservé à part sous le "
      "nom {archivo} et un nouveau journal a été créé."}},
    {"diario_no_disponible",
     {"El diario no se puede usar ahora: las lecturas de esta sesión no se guardarán.",
      "The journal cannot be used right now: this session’s readings will not be saved.",
      "Le journal est inutilisable pour le moment\u202f: les tirages de cette session ne seront pas enregistrés."}},
    {"diario_error_guardar",
     {"La última lectura no se ha podido guardar en el diario.", "The last reading could not be saved in the journal.",
      "Le dernier tirage n’a pas pu être enregistré dans le journal."}},
    {"diario_error_borrar",
     {"No se ha podido borrar nada: el diario sigue como estaba.",
      "Nothing could be deleted; your journal is unchanged.",
      "Rien n’a pu être effacé\u202f: le journal n’a pas été modifié."}},
    // Dates, as each language writes them: {d} the day ("fecha_dia_1" on the first of the month),
    // {mes} the month's name, {a} the year, {H} the hour 0-23, {HH} the same in two digits, {M} minutes.
    {"formato_fecha",
     {"{d} de {mes} de {a}, {H}:{M}", "{d} {mes} {a}, {HH}:{M}", "{d} {mes} {a} à {H}\u00a0h\u00a0{M}"}},
    {"formato_dia", {"{d} de {mes} de {a}", "{d} {mes} {a}", "{d} {mes} {a}"}},
    {"fecha_dia_1", {"1", "1", "1er"}},
    {"mes_1", {"enero", "January", "janvier"}},
    {"mes_2", {"febrero", "February", "février"}},
    {"mes_3", {"marzo", "March", "mars"}},
    {"mes_4", {"abril", "April", "avril"}},
    {"mes_5", {"mayo", "May", "mai"}},
    {"mes_6", {"junio", "June", "juin"}},
    {"mes_7", {"julio", "July", "juillet"}},
    {"mes_8", {"agosto", "August", "août"}},
    {"mes_9", {"septiembre", "September", "septembre"}},
    {"mes_10", {"octubre", "October", "octobre"}},
    {"mes_11", {"noviembre", "November", "novembre"}},
    {"mes_12", {"diciembre", "December", "décembre"}},
    {"titulo_carta_del_dia", {"Carta del día", "Card of the day", "Carte du jour"}},
    {"boton_galeria", {"Ver todas las cartas", "See every card", "Voir toutes les cartes"}},
    {"titulo_galeria", {"Las 78 cartas", "The 78 cards", "Les 78 cartes"}},
    {"galeria_significado", {"Significado", "Meaning", "Signification"}},
    {"galeria_relacion", {"Amor y relaciones", "Love and relationships", "Amour et relations"}},
    {"boton_compartir", {"Compartir", "Share", "Partager"}},
    // {archivo} stands for the picture's file name; where it lies goes to the log, not to the reader.
    {"compartir_hecho",
     {"Imagen guardada como {archivo}. El texto de la lectura está copiado, listo para pegar.",
      "Picture saved as {archivo}. The reading’s text is copied, ready to paste.",
      "Image enregistrée sous le nom {archivo}. Le texte du tirage a été copié, prêt à être collé."}},
    {"compartir_hecho_sin_portapapeles",
     {"Imagen guardada como {archivo}. No se ha podido copiar el texto.",
      "Picture saved as {archivo}. The text could not be copied.",
      "Image enregistrée sous le nom {archivo}. Le texte n’a pas pu être copié."}},
    // What became of a reading the browser handed on (its share sheet, or a download).
    {"compartir_compartido", {"Lectura compartida.", "Reading shared.", "Tirage partagé."}},
    {"compartir_descargado_copiado",
     {"Imagen descargada. El texto de la lectura está copiado, listo para pegar.",
      "Picture downloaded. The reading’s text is copied, ready to paste.",
      "Image téléchargée. Le texte du tirage a été copié, prêt à être collé."}},
    {"compartir_descargado",
     {"Imagen descargada. No se ha podido copiar el texto.", "Picture downloaded. The text could not be copied.",
      "Image téléchargée. Le texte n’a pas pu être copié."}},
    {"compartir_cancelado", {"No se ha compartido nada.", "Nothing was shared.", "Rien n’a été partagé."}},
    {"compartir_fallido",
     {"No se ha podido compartir la lectura.", "The reading could not be shared.",
      "Le tirage n’a pas pu être partagé."}},
    {"compartir_error",
     {"No se ha podido guardar la imagen.", "The picture could not be saved.", "L’image n’a pas pu être enregistrée."}},

    // -- Journal kept safe, export and import --
    // {archivo} stands for the kept file's name (its folder goes to the log).
    {"diario_apartado_sin_nuevo",
     {"El diario no se ha podido leer: se ha guardado aparte como {archivo}, pero no se ha podido empezar uno nuevo; "
      "las lecturas de esta sesión no se guardarán.",
      "The journal could not be read: it was saved separately as {archivo}, but a new one could not be started; "
      "this session’s readings will not be saved.",
      "Le journal était illisible\u202f: il a été conservé à part sous le nom {archivo}, mais un nouveau journal n’a "
      "pas pu être créé\u202f; les tirages de cette session ne seront pas enregistrés."}},
    {"diario_lectura_en_espera",
     {"Otra copia de la aplicación está usando el diario: la última lectura se guardará en cuanto quede libre.",
      "Another copy of the app is using the journal: the last reading will be saved as soon as it is free.",
      "Une autre copie de l’application utilise le journal\u202f: le dernier tirage sera enregistré dès qu’il sera "
      "libre."}},
    {"boton_exportar", {"Exportar", "Export", "Exporter"}},
    {"boton_importar", {"Importar", "Import", "Importer"}},
    // {archivo} stands for the exported file's name, {carpeta} for its folder's own name (no path).
    {"diario_exportado",
     {"Se ha exportado el diario como {archivo} en la carpeta {carpeta}.",
      "The journal was exported as {archivo} to the {carpeta} folder.",
      "Le journal a été exporté sous le nom {archivo} dans le dossier {carpeta}."}},
    // {archivo} stands for the downloaded file's name.
    {"diario_exportado_descarga",
     {"El diario se ha descargado como {archivo}.", "The journal was downloaded as {archivo}.",
      "Le journal a été téléchargé sous le nom {archivo}."}},
    // What went wrong goes to the log: it is the program's reason, in English.
    {"diario_error_exportar",
     {"No se ha podido exportar el diario.", "The journal could not be exported.",
      "Le journal n’a pas pu être exporté."}},
    // {archivo} stands for the imported file's name, {nuevas} and {repetidas} for numbers of entries.
    {"diario_importado",
     {"De {archivo}: entradas nuevas: {nuevas}; ya guardadas: {repetidas}.",
      "From {archivo}: new entries: {nuevas}; already saved: {repetidas}.",
      "Depuis {archivo}\u202f: nouvelles entrées\u202f: {nuevas}\u202f; déjà enregistrées\u202f: {repetidas}."}},
    {"diario_importar_rechazado",
     {"No se ha importado {archivo}: no es una exportación del diario o está dañado. El diario sigue como estaba.",
      "{archivo} was not imported: it is not a journal export or it is damaged. Your journal is unchanged.",
      "{archivo} n’a pas été importé\u202f: ce n’est pas un export du journal ou il est illisible. Le journal n’a "
      "pas été modifié."}},
    // {carpeta} stands for the folder's own name (no path).
    {"diario_importar_ninguno",
     {"No hay ninguna exportación del diario en la carpeta {carpeta}.",
      "There is no journal export in the {carpeta} folder.", "Aucun export du journal dans le dossier {carpeta}."}},
    {"diario_error_importar",
     {"No se ha podido importar nada; el diario sigue como estaba.",
      "Nothing could be imported; your journal is unchanged.",
      "Importation impossible\u202f: le journal n’a pas été modifié."}},

    // -- About screen and keyboard --
    {"boton_acerca_de", {"Acerca de", "About", "À propos"}},
    {"titulo_acerca_de", {"Acerca de Tarot", "About Tarot", "À propos de Tarot"}},
    {"acerca_titulo_version", {"Versión", "Version", "Version"}},
    // {version} stands for the program's version number.
    {"acerca_version", {"Tarot {version}", "Tarot {version}", "Tarot {version}"}},
    {"acerca_titulo_licencia", {"Licencia", "Licence", "Licence"}},
    {"acerca_licencia",
     {"Tarot es software libre, con la licencia MIT: puedes usarlo, copiarlo, modificarlo y compartirlo, siempre que "
      "lo acompañen el aviso de copyright y el de la licencia. Se ofrece tal cual, sin garantía de ningún tipo.",
      "Tarot is free software under the MIT licence: you may use, copy, change and share it, as long as the copyright "
      "and licence notices go with it. It comes as it is, with no warranty of any kind.",
      "Tarot est un logiciel libre, sous licence MIT\u00a0: vous pouvez l’utiliser, le copier, le modifier et le "
      "partager, pourvu que les mentions de copyright et de licence l’accompagnent. Il est fourni tel quel, sans "
      "garantie d’aucune sorte."}},
    {"acerca_titulo_tipografias", {"Tipografías", "Fonts", "Polices"}},
    {"acerca_tipografias",
     {"Títulos y nombres: EB Garamond, de Georg Duffner y Octavio Pardo, con la SIL Open Font License 1.1.\n"
      "Textos: DejaVu Sans, del proyecto DejaVu, derivada de Bitstream Vera de Bitstream, con la licencia de "
      "Bitstream Vera; los cambios de DejaVu son de dominio público.",
      "Titles and names: EB Garamond, by Georg Duffner and Octavio Pardo, under the SIL Open Font License 1.1.\n"
      "Texts: DejaVu Sans, by the DejaVu project, derived from Bitstream’s Bitstream Vera, under the Bitstream Vera "
      "licence; DejaVu’s changes are in the public domain.",
      "Titres et noms\u00a0: EB Garamond, de Georg Duffner et Octavio Pardo, sous SIL Open Font License 1.1.\n"
      "Textes\u00a0: DejaVu Sans, du projet DejaVu, dérivée de Bitstream Vera de Bitstream, sous la licence de "
      "Bitstream Vera\u00a0; les modifications de DejaVu sont dans le domaine public."}},
    {"acerca_titulo_datos",
     {"Dónde se guardan tus datos", "Where your data is kept", "Où sont enregistrées vos données"}},
    // {ruta} stands for a folder.
    {"acerca_ajustes", {"Ajustes: {ruta}", "Settings: {ruta}", "Réglages\u00a0: {ruta}"}},
    {"acerca_diario", {"Diario: {ruta}", "Journal: {ruta}", "Journal\u00a0: {ruta}"}},
    {"acerca_sin_carpeta", {"(ninguna carpeta)", "(no folder)", "(aucun dossier)"}},
    {"acerca_titulo_teclas", {"Teclado", "Keyboard", "Clavier"}},
    {"acerca_teclas",
     {"Tabulador y Mayús+Tabulador: de un control al siguiente o al anterior.\n"
      "Flechas: al control que está en esa dirección; en un texto largo, lo desplazan.\n"
      "Intro o Espacio: pulsa el control marcado.\n"
      "Re Pág, Av Pág, Inicio y Fin: desplazan un texto largo.\n"
      "Escape: atrás.\n"
      "F1: esta pantalla.\n"
      "Ctrl+Q: salir.",
      "Tab and Shift+Tab: to the next or the previous control.\n"
      "Arrows: to the control in that direction; in a long text, they scroll it.\n"
      "Return or Space: presses the marked control.\n"
      "Page Up, Page Down, Home and End: scroll a long text.\n"
      "Escape: back.\n"
      "F1: this screen.\n"
      "Ctrl+Q: quit.",
      "Tabulation et Maj+Tabulation\u00a0: au contrôle suivant ou précédent.\n"
      "Flèches\u00a0: au contrôle situé dans cette direction\u00a0; dans un long texte, elles le font défiler.\n"
      "Entrée ou Espace\u00a0: active le contrôle marqué.\n"
      "Page précédente, Page suivante, Début et Fin\u00a0: font défiler un long texte.\n"
      "Échap\u00a0: retour.\n"
      "F1\u00a0: cet écran.\n"
      "Ctrl+Q\u00a0: quitter."}},

    // -- Web page --
    // Read aloud for buttons that show no words (the page's live region). {n} is a card's number.
    {"voz_boton_atras", {"Atrás", "Back", "Retour"}},
    {"voz_boton_cerrar", {"Cerrar", "Close", "Fermer"}},
    {"voz_boton_opciones", {"Opciones", "Options", "Options"}},
    {"voz_boton_borrar_lectura", {"Borrar esta entrada", "Delete this entry", "Effacer cette entrée"}},
    {"voz_carta_boca_abajo", {"Carta {n}, boca abajo", "Face-down card {n}", "Carte {n}, face cachée"}},
};

// Returns a pointer to the matching row's translations, or null when no row has the key. The match
// is exact, in length as well as in characters: "mes_1" does not stop at "mes_10", and "Mes_1"
// finds nothing. No row has an empty key, so an empty one gives null too. The first match wins; if
// a key were entered twice, the later row could not be reached from here, though Filas would still
// list it. The pointer leads into kTabla, so it stays valid for the whole run and must not be
// freed.
const TextosPropios::Entrada* Buscar(std::string_view clave) {
  // The loop has to bind by reference. With a plain auto each row would be copied into the loop,
  // and &entrada would point to a copy that is gone once the function returns. The search goes
  // from top to bottom, so a key near the end costs a comparison with each row before it. The
  // order of the rows has no other effect on the lookup, and a block can be moved or extended
  // freely as long as its keys stay unique.
  for (const auto& [k, entrada] : kTabla)
    if (k == clave) return &entrada;
  // Null is the plain answer for an unknown key, and the two callers treat it differently: Existe
  // turns it into false, Texto into an exception. Any new caller has to test for it before reading
  // a translation.
  return nullptr;
}
}  // namespace

// Asks Idiomas on each call and keeps no copy, so a change of language is seen by the very next
// call. TextoPropio relies on this: it remembers the index it last showed and compares it with
// this value after a button press, writing its label again when the two differ.
std::int32_t TextosPropios::IdiomaActual() { return Idiomas::Actual(); }

// Finds the row first, then the translation within it: "mes_8" gives "agosto" for language 0,
// "August" for 1 and "août" for 2. The view points to text built into the program, so it stays
// valid after the language changes, unlike the current strings of TextoAplicacion, which are
// overwritten. Markers come back unfilled, and a translation may lack one that the others have:
// "pista_quedan_cartas_uno" has {n} in Spanish and English, while the French text writes the
// number as a word. Code that fills markers must therefore accept a text without them.
std::string_view TextosPropios::Texto(std::string_view clave, std::int32_t idioma) {
  // The key is looked up before the language is considered, so an unknown key is reported as such
  // whatever language was asked for.
  const Entrada* entrada = Buscar(clave);
  // An unknown key is treated as a programming mistake and throws, instead of showing an empty
  // label. Keys that come from data can be tested with Existe beforehand, as
  // TextoPropio::Registrar does while loading. The key is copied into a std::string because a
  // string_view cannot be joined to a literal with +, and the copy puts the failing key into the
  // message.
  if (!entrada) throw std::out_of_range("unknown interface text: " + std::string(clave));
  // The column is taken from the indice of the Idiomas entry, not from the number passed in, so
  // Idiomas decides which column a language reads. Its values have to follow the order in which
  // the rows are written: 0 Spanish, 1 English, 2 French. The cast is there because subscripts are
  // unsigned.
  return (*entrada)[static_cast<std::size_t>(Idiomas::De(idioma).indice)];
}

// Reads the current language anew on each call. A text put together from several rows should keep
// to one language, and for that the caller can read IdiomaActual once and pass it to the other
// overload. A French date is such a case: "formato_dia" gives "{d} {mes} {a}", "fecha_dia_1" gives
// "1er" and "mes_4" gives "avril", which together begin "1er avril". It throws for an unknown key
// just as the other overload does.
std::string_view TextosPropios::Texto(std::string_view clave) { return Texto(clave, IdiomaActual()); }

// Tests a key without throwing and without regard to language, since a row always carries its
// three translations together. It wants the full key: "diario_mas_cartas" gives false, because
// that text exists just as the pair "diario_mas_cartas_uno" and "diario_mas_cartas_varios". A
// caller checking a counted text has to test both forms.
bool TextosPropios::Existe(std::string_view clave) { return Buscar(clave) != nullptr; }

// Gives read access to the whole table, in the order the rows are written, without copying it. The
// span takes its length from the array, so a new row is included with no count to update. It
// points to static data and can be kept for as long as the program runs. The texts are the raw
// ones, with their markers unfilled, and all three languages are there whichever is current.
std::span<const std::pair<std::string_view, TextosPropios::Entrada>> TextosPropios::Filas() { return kTabla; }
