#pragma once
// Small operations on the paths the file dialogs return.

#include <QString>

// Gives a chosen path the extension of its kind of file (".xml", ".txt"):
// when a "." occurs among the last six characters of the file's name, the
// name is cut just before its last "."; then `extension` is appended. So
// plan.txt becomes plan.xml and plan becomes plan.xml. Dots in the folders of
// the path are never taken for an extension.
QString AjustarExtension(const QString& ruta, const QString& extension);

// The file's name without its folder: the text after the last separator.
QString NombreDeRuta(const QString& ruta);
