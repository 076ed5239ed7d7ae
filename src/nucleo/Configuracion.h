#pragma once
#include <QLocale>
#include <QString>

#include <cstdint>

class QIODevice;

// The web address of a WEB line when it is an http or https address with a host; empty otherwise.
QString DireccionWebValida(const QString& texto);

// The two settings kept between runs in TORVESA_CONFIG.txt.
struct Configuracion {
    double PrecioApuesta = 2.5;
    int16_t Idioma = 1;
    // Set by LeerConfiguracion: true only when the file was read to the end without error, in
    // which case the window applies `Idioma` to its texts (CambiarIdioma). A missing file or a
    // read error leaves the defaults and false. Not written to the file.
    bool IdiomaAplicado = false;
    // The maker's web address from an optional third line "WEB=address" (http or https only);
    // empty when the file has none, and then the program uses its built-in address.
    QString Web{};
};

// Name of the configuration file inside the program's folder.
inline constexpr auto kNombreFicheroConfiguracion = "TORVESA_CONFIG.txt";

// Full path of TORVESA_CONFIG.txt in the program's folder (the application data folder, created
// when missing).
QString RutaConfiguracion();

// Reads the configuration file. A price is read with either decimal mark ("3.5" or "3,5"), so
// a file written under one locale gives the same price under another; `locale` (the application
// passes QLocale()) reads any other form of number. Never fails: a missing, unreadable or
// malformed file gives the defaults (price 2.5, language 1).
Configuracion LeerConfiguracion(const QString& ruta, const QLocale& locale);

// Same, from an open device positioned at the start of the file. Reads at most a few kilobytes.
Configuracion LeerConfiguracion(QIODevice& dispositivo, const QLocale& locale);

// Rewrites the whole file ("PRECIOAPUESTA=price" CR LF "IDIOMA=language" CR LF, then
// "WEB=address" CR LF when `Web` is set, or when the file being replaced has a valid WEB line,
// which is kept) atomically: on failure the previous file is left as it was and false is returned.
bool GuardarConfiguracion(const QString& ruta, const Configuracion& configuracion,
                          const QLocale& locale);
