#pragma once
// The one way this program replaces a file: write everything to a temporary
// file beside it, then swap it in (QSaveFile). A save that fails at any point
// leaves the previous file exactly as it was and no temporary file behind.
//
// Only a regular file is ever replaced. When the path (after its links) names
// something else that exists (a device, a pipe, a folder), the save either
// refuses it or, where the caller allows it, writes into it directly without
// replacing it (so that an output given as /dev/null or a pipe works as a
// shell redirection would).

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>

class QIODevice;

// Writes the file's content into the open temporary file. Returns false to
// give up (the old file stays); a write error of the device is noticed even
// when the writer does not check it.
using EscritorFichero = std::function<bool(QIODevice& fichero)>;

// What a save does with a path that exists and is not a regular file.
enum class DestinoEspecial {
    Rechazar,   // refuse it (settings and files the program reads back)
    Escribir,   // write into it as it is (an output the user named)
};

// Replaces (or creates) `ruta` with `contenido`. On failure returns false and,
// when `error` is given, a description of the system's failure (a generic
// one when the writer gave up on its own).
bool GuardarFicheroSeguro(const QString& ruta, const QByteArray& contenido, QString* error = nullptr,
                          DestinoEspecial especial = DestinoEspecial::Rechazar);
bool GuardarFicheroSeguro(const QString& ruta, const EscritorFichero& escritor, QString* error = nullptr,
                          DestinoEspecial especial = DestinoEspecial::Rechazar);

// The same for a path given as the bytes the system takes (a name from the
// command line): a name that reads as text in the locale's encoding goes
// through the QString form; another one (a Latin-1 "ñ" under a UTF-8 locale)
// is saved under exactly those bytes, with the same guarantees (a temporary
// file beside it, then a rename; only a regular file is replaced).
bool GuardarFicheroSeguroNativo(const QByteArray& ruta, const QByteArray& contenido, QString* error = nullptr,
                                DestinoEspecial especial = DestinoEspecial::Rechazar);
bool GuardarFicheroSeguroNativo(const QByteArray& ruta, const EscritorFichero& escritor, QString* error = nullptr,
                                DestinoEspecial especial = DestinoEspecial::Rechazar);

// True when the bytes `ruta` decode to a name that encodes back to the same bytes.
bool RutaRepresentable(const QByteArray& ruta);

// True when `ruta`, after its links, names something that exists and is not a regular file.
bool EsDestinoEspecial(const QString& ruta);

// Writes all of `datos`, going on after a short write until every byte is
// written or the device fails (so that the device records why). For writers.
bool EscribirTodo(QIODevice& dispositivo, const char* datos, std::size_t bytes);
bool EscribirTodo(QIODevice& dispositivo, const QByteArray& datos);
