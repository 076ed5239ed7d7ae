#pragma once
// The file of past draws: reading it in the layouts players use, writing it in
// our own, and the program's copy that ships as a resource.
//
// Our layout: a header "fecha;n1;n2;n3;n4;n5;e1;e2", then one draw a line,
// "2004-02-13;16;29;32;36;41;7;9". The reader also takes the layouts results
// sites offer: fields separated by ";" or "," (or tabs), a header naming the
// date, the five balls and the two stars in any common wording ("DrawDate,Ball
// 1,...,Lucky Star 1,Lucky Star 2", "Fecha;Bola 1;...;Estrella 2"), other
// columns ignored, fields optionally in double quotes; without a header the
// fields are taken in our order. Dates as YYYY-MM-DD, DD/MM/YYYY or
// DD-Mon-YYYY (English or Spanish month names). A bad line is reported with its
// number and reason and skipped, never guessed; the same date twice with the
// same result is one draw, with a different result the later line is refused.
// The draws come out sorted by date, numbers and stars ascending.

#include <QByteArray>
#include <QString>

#include <vector>

#include "motor/comprobacion/HistoricoSorteos.h"

class QIODevice;

// Why a line was refused.
enum class MotivoSorteo {
    FaltanCampos,          // fewer fields than the layout needs
    FechaNoValida,         // not a date in one of the accepted forms
    CampoNoNumerico,       // a ball or star that is not a whole number
    NumeroFueraDeIntervalo,// a ball outside 1..50
    NumerosRepetidos,      // the same ball twice
    EstrellaFueraDeIntervalo,
    EstrellasRepetidas,
    FechaRepetida,         // a date already read with a different result
};

struct LineaRechazada {
    int linea = 0;   // from 1, counting the header
    MotivoSorteo motivo = MotivoSorteo::FaltanCampos;
};

struct LecturaSorteos {
    std::vector<SorteoHistorico> sorteos;          // sorted by date
    std::vector<LineaRechazada> rechazadas;   // the first kMaximoRechazadas of them
    int totalRechazadas = 0;
    int repetidasIguales = 0;             // lines that repeated a draw already read
    bool conCabecera = false;
    // Empty when the file could be read; else why not (it cannot be opened,
    // its header names no date, balls and stars, ...). No draw is kept then.
    QString error;

    bool Correcta() const { return error.isEmpty(); }
};

inline constexpr int kMaximoRechazadas = 1000;
// Longest line read (longer lines are refused as they are: no field is guessed).
inline constexpr int kLongitudMaximaLinea = 4096;

LecturaSorteos LeerSorteos(QIODevice& dispositivo, int idioma);
LecturaSorteos LeerSorteos(const QString& ruta, int idioma);

// The reason's text in the style of the import's reasons: "Sorteo con números
// fuera del intervalo 1-50 (Línea 12)" / "Draw with numbers not in 1-50 (Line 12)".
QString TextoRechazo(const LineaRechazada& rechazada, int idioma);
// All the refusals of a reading, one a line (with "..." and the count when
// more were refused than listed); empty when none.
QString TextoRechazos(const LecturaSorteos& lectura, int idioma, int maximoLineas = 20);

// The draws in our layout (CR LF line ends).
QByteArray TextoSorteos(const std::vector<SorteoHistorico>& sorteos);

// Adds a draw keeping the order by date. False (nothing changed) when its date
// is already there with a different result; true (nothing changed) with the
// same result.
bool AnadirSorteo(std::vector<SorteoHistorico>& sorteos, const SorteoHistorico& sorteo);
// A file of draws put together with the history, draws keyed by their date: a date the history
// lacks is added; the same date with the same result is the same draw; the same date with another
// result is a conflict, and the history's draw stays (never silently replaced).
struct UnionSorteos {
    std::vector<SorteoHistorico> sorteos;   // the history with the added draws, by date
    int anadidos = 0;                       // draws of the file whose date was not in the history
    int iguales = 0;                        // draws of the file already in the history
    std::vector<int32_t> conflictos;        // dates of the file's draws with another result
};
UnionSorteos UnirSorteos(const std::vector<SorteoHistorico>& historico, const std::vector<SorteoHistorico>& nuevos);
// How many draws of `a` have a date that `b` does not hold (both sorted by date).
int SorteosSinFechaEn(const std::vector<SorteoHistorico>& a, const std::vector<SorteoHistorico>& b);

// True when the draw is five distinct numbers 1..50 and two distinct stars 1..12 and a real date.
bool SorteoValido(const SorteoHistorico& sorteo);

// The date as yyyymmdd from its parts (0 when not a real date), and back as text.
int32_t FechaSorteo(int anio, int mes, int dia);
QString TextoFecha(int32_t fecha);      // "2004-02-13"
// A date written as YYYY-MM-DD, DD/MM/YYYY or DD-Mon-YYYY; 0 when it is none of them.
int32_t LeerFechaTexto(const QString& texto);
QString TextoFechaCorta(int32_t fecha, int idioma); // "13/02/2004" (both languages)

// --- The program's copy ------------------------------------------------------

// The history shipped with the program (a resource).
inline constexpr const char* kRecursoSorteos = ":/datos/sorteos.csv";
// The program's copy: sorteos.csv in `carpeta`. Copied from the resource the
// first time it is asked for (through the safe save). Empty, with `error`,
// when it is missing and cannot be written.
QString RutaSorteosPrograma(const QString& carpeta, QString* error = nullptr);
// Reads the program's copy (making it first when missing); a copy that cannot
// be made gives message 30 with the system's description.
LecturaSorteos LeerSorteosPrograma(const QString& carpeta, int idioma);
// Replaces the program's copy with `sorteos` in our layout (safe save).
bool GuardarSorteosPrograma(const QString& carpeta, const std::vector<SorteoHistorico>& sorteos, QString* error = nullptr);

// The history as it was before the last load of a file (one step back): sorteos_anterior.csv in
// `carpeta`, written before a load changes the program's copy.
bool GuardarSorteosAnteriores(const QString& carpeta, const std::vector<SorteoHistorico>& sorteos, QString* error = nullptr);
bool HaySorteosAnteriores(const QString& carpeta);
LecturaSorteos LeerSorteosAnteriores(const QString& carpeta, int idioma);
// Forgets the history before the last load (once it has been brought back).
void OlvidarSorteosAnteriores(const QString& carpeta);
