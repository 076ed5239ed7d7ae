#pragma once
// Qt's own texts (the file dialogs' "Buscar en:", "Nombre de fichero:", the
// message boxes' "Sí" / "No", the context menus of text boxes) in the
// program's language. Qt writes them in English; for Spanish the program
// installs Qt's Spanish catalogue (qtbase_es.qm, Debian's
// qt6-translations-l10n) from Qt's translations folder, and removes it again
// when the language goes back to English.

// Installs (idioma 1) or removes (idioma 2) Qt's Spanish catalogue in the
// running application. False when Spanish was asked and the catalogue could
// not be loaded (Qt's texts then stay in English).
bool AplicarTraduccionesQt(int idioma);
