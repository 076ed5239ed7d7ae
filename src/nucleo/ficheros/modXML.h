#pragma once
// The base: the user's whole set-up in one XML file (the marks, the draw, the
// imported file's path, the twelve filters with their ticks, the reduction
// options). It holds no bets.
//
// The document is a root `XML` with one `BASE` holding, in this order,
// DatosGeneracionFicheroXML, Programa, Combinacion, CombinacionGanadora,
// BaseASCII, Filtros and Reduccion; every value is an attribute. The writer
// puts each element on its own line (CR LF, no indentation), UTF-8 without a
// declaration. The reader matches element names without regard to case and
// attribute names exactly, walks elements only, and goes on after a failure
// in a section: each check point of a section adds at most one line to the
// error list.
//
// These are the data operations; the main window gathers the state into
// `DatosBase`, calls them, puts the result back on screen and shows the
// messages.

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QLocale>
#include <QString>

#include "nucleo/Programa.h"

#include <array>
#include <cstdint>
#include <vector>

#include "motor/filtros/ConfiguracionFiltros.h"

struct NodoXml;

// What a base holds besides the filter settings.
struct DatosBase {
    // Written for people, never read: when and by what the file was written.
    QString fecha;
    QString hora;
    QString version;

    // The marked numbers [1..50] and stars [1..12] (slot 0 unused).
    std::array<bool, 51> numeros{};
    std::array<bool, 13> estrellas{};

    // The draw of the scrutiny: five numbers, then two stars; 0 where unset.
    std::array<uint8_t, 7> CombinacionGanadora{1, 2, 3, 4, 5, 6, 7};

    // Full path of the imported ASCII file; empty when none.
    QString BaseASCII;

    // The ticks of the twelve filters (chkFiltros, filter k at k-1).
    std::array<bool, 12> filtrosActivados{};

    // The reduction options: list positions of the three lists and the two
    // boxes' texts as typed.
    int tipoReduccion = 0;          // "5 (n)", "4 (n-1)", "3 (n-2)", "2 (n-3)"
    int metodo = 0;                 // "Fast", "Optimus", "Profundo" (the deep search)
    QString porcentaje = QStringLiteral("100");
    bool activarPorcentaje = false; // optTipo(1) "Porcentaje" selected
    QString nuApuestas = QStringLiteral("1");
    bool activarCiclos = false;
    bool aleatorio = false;
    int estrellasReduccion = 0;     // "2 (n)", "1 (n-1)", "Random", "Secuential"

    bool operator==(const DatosBase&) const = default;

    // The marks as ascending lists of values.
    std::vector<uint8_t> NumerosMarcados() const;
    std::vector<uint8_t> EstrellasMarcadas() const;
    void MarcarNumeros(const std::vector<uint8_t>& valores);
    void MarcarEstrellas(const std::vector<uint8_t>& valores);
};

// Number of items of the three reduction lists, and their texts (the same in
// both languages, except the third method, which the main window shows as
// "Profundo" or "Deep"; the base always writes "Profundo"). The reader accepts
// the method positions 0..2.
inline constexpr int kNumTiposReduccion = 4;
inline constexpr int kNumMetodos = 3;   // "Fast", "Optimus", "Profundo"
inline constexpr int kNumTratamientosEstrellas = 4;
QString TextoTipoReduccion(int posicion);
QString TextoMetodo(int posicion);
QString TextoTratamientoEstrellas(int posicion);

// The program's version text written in `Programa`.
// Fills `fecha`, `hora` (regional short forms of `locale`) and `version`.
void SellarBase(DatosBase& datos, const QDateTime& momento, const QLocale& locale = QLocale());

// Name of a base that was never saved or opened.
inline constexpr auto kBaseSinGuardar = "Sin guardar.xml";

// --- Writing ---------------------------------------------------------------

// The whole document as text (lines end CR LF). Changes nothing.
QString GenerarTextoBase(const DatosBase& datos, const ConfiguracionFiltros& config);

// Saves the base to `ruta` (taken as it is; AjustarExtension gives it ".xml"):
// the generated text is parsed first, then written as UTF-8 through the safe
// save, so a failure leaves any old file whole. False on failure (message 28),
// with a description in `error`.
bool GuardarBase(const QString& ruta, const DatosBase& datos, const ConfiguracionFiltros& config,
                 QString* error = nullptr);

// --- Reading ---------------------------------------------------------------

struct ResultadoAbrirBase {
    bool documentoLeido = false;   // false: missing or not well-formed (the only error line is "FICHERO")
    QString ErroresBase;           // the error list: "label : description" CR LF per line
    bool combinacionLeida = false; // a Combinacion section replaced the marks (refresh the counts)
    bool BaseDesdeASCII = false;   // the base names an ASCII file and the window is "Desde cero ..."
    QString rutaASCII;             // that file's path
};

// Opens a base over the current set-up in `datos` and `config`: the filter
// settings are reset first (InicializarFiltros), the ticks and the reduction
// options keep what the document does not set. `desdeFichero` is the origin
// mode "Desde fichero": the marks and the ASCII file are then left alone and
// the star treatment becomes position 3. Labels and descriptions follow `idioma`.
ResultadoAbrirBase AbrirBase(const QString& ruta, DatosBase& datos, ConfiguracionFiltros& config,
                             bool desdeFichero, int idioma);
ResultadoAbrirBase AbrirBase(QIODevice& dispositivo, DatosBase& datos, ConfiguracionFiltros& config,
                             bool desdeFichero, int idioma);

// The error list of an opening, shared by the readers of the sections.
class ErroresBase {
public:
    explicit ErroresBase(int idioma) : idioma_(idioma) {}
    int Idioma() const { return idioma_; }
    // A failure while a section is read; the last one before a check point is reported.
    void Fallo(const QString& descripcion) { fallo_ = descripcion; }
    // A check point: when a failure happened since the last one, one line.
    void Comprobar(const QString& seccion);
    // AnotarErrorBase: appends "seccion : descripcion" CR LF when the description is not empty.
    void Anotar(const QString& descripcion, const QString& seccion);
    const QString& Lista() const { return lista_; }

private:
    int idioma_;
    QString fallo_;
    QString lista_;
};

// Reads the children of a `Filtros` element into `config` and the ticks.
void LeerFiltrosBase(const NodoXml& filtros, ConfiguracionFiltros& config, std::array<bool, 12>& activados,
                     ErroresBase& errores);

// Message 31, CR LF CR LF and the error list.
QString TextoErroresBase(const QString& errores, int idioma);
// Message 59, " (", the path, ")", CR LF and message 60.
QString TextoAvisoBaseASCII(const QString& rutaASCII, int idioma);

// --- New base --------------------------------------------------------------

// Clears the marks, the ASCII file and the twelve ticks and resets the filter
// settings; the draw and the reduction options are left as they are.
void NuevaBase(DatosBase& datos, ConfiguracionFiltros& config);
