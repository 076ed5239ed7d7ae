#pragma once
// What the program knows of itself: its version text (from the build), the
// maker's web address (built in, or the WEB line of the configuration file),
// and where its manual is.

#include <QString>
#include <QStringList>
#include <QUrl>

// The address the program uses when the configuration file names none.
inline constexpr char16_t kDireccionWebPorDefecto[] = u"https://torvesaplus.example";

// The version text of this build ("0.1"), shown after "TORVESAPLUS " and compared with the
// published one by its first three characters.
QString VersionPrograma();

// The maker's web address used by the web command, the about window, the tickets and the version
// check. EstablecerDireccionWeb sets it for the run (an empty or invalid address brings back the
// built-in one); the program sets it at start-up from the configuration file.
QString DireccionWeb();
void EstablecerDireccionWeb(const QString& direccion);

// The published version file: "/xml/zelmoraversion.xml" on the maker's site.
QUrl DireccionFicheroVersion(const QString& web);

// The manual's file name, and the places it is looked for, in order: beside the executable, in
// the program's data folder, and in the installed share folder (../share/torvesaplus from the
// executable). RutaManual gives the first that exists, or an empty text.
inline constexpr char16_t kNombreManual[] = u"ayudaTORVESAPLUS.pdf";
QStringList LugaresManual();
QString RutaManual();
