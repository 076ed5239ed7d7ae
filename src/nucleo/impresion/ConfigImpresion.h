#pragma once
// The print settings kept in config_imp.txt (the user's application data folder): three lines, the
// ticket picture's top offset (MargenSuperior, twips), its left offset
// (MargenIzquierdo, twips) and the index of the orientation list
// (OrientacionPapel). They live in the work state for the whole run.

#include <QString>

#include <cstdint>

class QIODevice;
struct EstadoTrabajo;

inline constexpr auto kNombreConfigImpresion = "config_imp.txt";
inline constexpr int32_t kMargenPorDefecto = 1000;
// A margin lands the picture on paper only within a few sheets' width either way (an A4 sheet
// is 11906 twips wide); beyond, the picture's coordinates could even overflow.
inline constexpr int32_t kMargenMaximo = 40000;

// The margin brought within -kMargenMaximo..kMargenMaximo.
int32_t MargenAcotado(int64_t margen);
// The message for a margin beyond kMargenMaximo either way (a margin box, an option).
QString TextoMargenFueraDeIntervalo(int idioma);

// A margin as typed in a margin box or given on the command line: a whole number with an
// optional sign, blanks around it ignored. Digits beyond what any integer holds are out of
// range too (never read as "not a number" and replaced by the default).
enum class LecturaMargen { Valida, NoNumerica, FueraDeIntervalo };
LecturaMargen LeerMargen(const QString& texto, int32_t* margen);

// The three settings as read from or written to the file.
struct AjustesImpresion {
    int32_t MargenSuperior = kMargenPorDefecto;
    int32_t MargenIzquierdo = kMargenPorDefecto;
    int32_t OrientacionPapel = 0;
};

// Full path of config_imp.txt in the user's application data folder (created when missing).
QString RutaConfigImpresion();

// The settings the file gives. A missing or unreadable file, or one of fewer than three lines,
// gives the three defaults; when a line is not a whole number, the lines before it count and it
// and the ones after it keep their defaults. Margins beyond kMargenMaximo either way are brought
// to it. Blanks around a number are ignored; lines are read with the program's line rules (a
// UTF-8 byte order mark, CR LF, LF or CR). Never fails and never shows anything.
AjustesImpresion LeerAjustesImpresion(const QString& ruta);
AjustesImpresion LeerAjustesImpresion(QIODevice& dispositivo);

// The three lines (CR LF each), through the safe save: false when the save failed (the caller
// ignores it; an old file stays as it was).
bool GuardarAjustesImpresion(const QString& ruta, const AjustesImpresion& ajustes);

// The work state's settings from the file, and back.
void LeerConfigImpresion(EstadoTrabajo& estado, const QString& ruta = RutaConfigImpresion());
bool GuardarConfigImpresion(const EstadoTrabajo& estado, const QString& ruta = RutaConfigImpresion());
