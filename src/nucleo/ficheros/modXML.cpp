// The base: the data it holds, the opening of a document and the error list.

#include "nucleo/ficheros/modXML.h"

#include <QFile>

#include "nucleo/ficheros/ArbolXml.h"
#include "nucleo/ficheros/LecturaValores.h"
#include "nucleo/Mensaje.h"

#ifndef TORVESA_VERSION
#define TORVESA_VERSION "0.1"
#endif

namespace {

// An error list longer than this is cut: no one reads more, and a message box
// must stay of a size that can be shown.
constexpr int kMaxLineasError = 200;

// Idioma 1 picks the Spanish text and every other value the English one; both literals are decoded
// as UTF-8.
QString Etiqueta(int idioma, const char* es, const char* en)
{
    return QString::fromUtf8(idioma == 1 ? es : en);
}

// Keeps quoted values in error texts short: up to 40 characters pass unchanged, while a
// 41-character text becomes its first 40 plus "...", 43 in all.
QString Recortado(const QString& texto)
{
    constexpr qsizetype kMax = 40;
    return texto.size() <= kMax ? texto : texto.left(kMax) + QStringLiteral("...");
}

}  // namespace

// --- DatosBase -------------------------------------------------------------------

std::vector<uint8_t> DatosBase::NumerosMarcados() const
{
    // Walking 1..50 in order gives the marked numbers ascending; slot 0 of the array is never
    // read, and EstrellasMarcadas does the same over 1..12.
    std::vector<uint8_t> v;
    for (int n = 1; n <= 50; ++n)
        if (numeros[n]) v.push_back(static_cast<uint8_t>(n));
    return v;
}

std::vector<uint8_t> DatosBase::EstrellasMarcadas() const
{
    std::vector<uint8_t> v;
    for (int s = 1; s <= 12; ++s)
        if (estrellas[s]) v.push_back(static_cast<uint8_t>(s));
    return v;
}

void DatosBase::MarcarNumeros(const std::vector<uint8_t>& valores)
{
    // Clearing first makes the list replace the old marks rather than add to them; a value outside
    // 1..50 is dropped, and a repeated one just sets the same mark again.
    numeros.fill(false);
    for (const uint8_t n : valores)
        if (n >= 1 && n <= 50) numeros[n] = true;
}

void DatosBase::MarcarEstrellas(const std::vector<uint8_t>& valores)
{
    estrellas.fill(false);
    for (const uint8_t s : valores)
        if (s >= 1 && s <= 12) estrellas[s] = true;
}

QString TextoTipoReduccion(int posicion)
{
    // A position outside the table gives an empty string instead of reading past it; the two
    // functions below follow the same rule.
    static const char* const kTextos[kNumTiposReduccion] = {"5 (n)", "4 (n-1)", "3 (n-2)", "2 (n-3)"};
    return posicion >= 0 && posicion < kNumTiposReduccion ? QString::fromLatin1(kTextos[posicion]) : QString();
}

QString TextoMetodo(int posicion)
{
    static const char* const kTextos[kNumMetodos] = {"Fast", "Optimus", "Profundo"};
    return posicion >= 0 && posicion < kNumMetodos ? QString::fromLatin1(kTextos[posicion]) : QString();
}

QString TextoTratamientoEstrellas(int posicion)
{
    static const char* const kTextos[kNumTratamientosEstrellas] = {"2 (n)", "1 (n-1)", "Random", "Secuential"};
    return posicion >= 0 && posicion < kNumTratamientosEstrellas ? QString::fromLatin1(kTextos[posicion])
                                                                  : QString();
}

void SellarBase(DatosBase& datos, const QDateTime& momento, const QLocale& locale)
{
    // The date takes the locale's short format and the time its long one, so both follow the
    // locale passed in.
    datos.fecha = locale.toString(momento.date(), QLocale::ShortFormat);
    datos.hora = locale.toString(momento.time(), QLocale::LongFormat);
    datos.version = VersionPrograma();
}

void NuevaBase(DatosBase& datos, ConfiguracionFiltros& config)
{
    // Clears the marks, the ASCII path and every filter switch, then restores the filter settings
    // to their initial values.
    datos.numeros.fill(false);
    datos.estrellas.fill(false);
    datos.BaseASCII.clear();
    datos.filtrosActivados.fill(false);
    InicializarFiltros(config);
}

// --- The error list ------------------------------------------------------------

void ErroresBase::Comprobar(const QString& seccion)
{
    // Moves the pending description in fallo_ into the list under the section's name and clears
    // it, so the next section starts with nothing pending; with nothing pending it adds nothing.
    if (fallo_.isEmpty()) return;
    Anotar(fallo_, seccion);
    fallo_.clear();
}

void ErroresBase::Anotar(const QString& descripcion, const QString& seccion)
{
    if (descripcion.isEmpty()) return;
    // Lines are counted by their '\n', so once 200 lines are listed every later error is dropped
    // without a word.
    if (lista_.count(QLatin1Char('\n')) >= kMaxLineasError) return;
    // Each entry reads "SECTION : description" and ends with CR LF, like the other texts built
    // here.
    lista_ += seccion + QStringLiteral(" : ") + descripcion + QStringLiteral("\r\n");
}

QString TextoErroresBase(const QString& errores, int idioma)
{
    return Mensaje(31, idioma) + QStringLiteral("\r\n\r\n") + errores;
}

QString TextoAvisoBaseASCII(const QString& rutaASCII, int idioma)
{
    return Mensaje(59, idioma) + QStringLiteral(" (") + rutaASCII + QStringLiteral(")\r\n") + Mensaje(60, idioma);
}

// --- Reading values ------------------------------------------------------------

namespace lectura {

std::optional<QString> Atributo(const NodoXml& nodo, const char* nombre, ErroresBase& errores)
{
    // A missing attribute becomes the pending failure, to be listed by the caller's next
    // Comprobar, and the empty optional lets the caller skip the value.
    std::optional<QString> valor = nodo.Atributo(QString::fromLatin1(nombre));
    if (!valor)
        errores.Fallo(errores.Idioma() == 1 ? QStringLiteral("Falta el atributo \"%1\"").arg(QLatin1String(nombre))
                                            : QStringLiteral("Missing attribute \"%1\"").arg(QLatin1String(nombre)));
    return valor;
}

std::optional<int64_t> Entero(const QString& texto, int64_t minimo, int64_t maximo, ErroresBase& errores)
{
    bool ok = false;
    // toLongLong fails both on text that is not a whole number and on one beyond 64 bits;
    // surrounding blanks are trimmed first, so " 7 " reads as 7.
    const qlonglong v = texto.trimmed().toLongLong(&ok, 10);
    const bool es = errores.Idioma() == 1;
    if (!ok) {
        // Either not a number or beyond 64 bits: tell which.
        const QString t = texto.trimmed();
        // Only digits, with an optional sign in front, means the number was too large:
        // "123456789012345678901" reports Overflow, while "12a" or a lone "-" (size 1) reports not
        // a number.
        bool soloCifras = !t.isEmpty();
        for (qsizetype i = 0; i < t.size(); ++i)
            soloCifras = soloCifras && (t[i].isDigit() || (i == 0 && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))));
        if (soloCifras && t.size() > 1)
            errores.Fallo((es ? QStringLiteral("Desbordamiento: \"%1\"") : QStringLiteral("Overflow: \"%1\"")).arg(Recortado(t)));
        else
            errores.Fallo((es ? QStringLiteral(u"Valor no numérico: \"%1\"") : QStringLiteral("Not a number: \"%1\""))
                              .arg(Recortado(texto)));
        return std::nullopt;
    }
    // A number that parses but falls outside the caller's bounds is also called an overflow; with
    // bounds 1..50, "51" gives Overflow: "51".
    if (v < minimo || v > maximo) {
        errores.Fallo((es ? QStringLiteral("Desbordamiento: \"%1\"") : QStringLiteral("Overflow: \"%1\"")).arg(v));
        return std::nullopt;
    }
    return v;
}

void FueraDeIntervalo(int64_t valor, ErroresBase& errores)
{
    errores.Fallo((errores.Idioma() == 1 ? QStringLiteral("Valor fuera de intervalo: %1")
                                         : QStringLiteral("Value out of range: %1"))
                      .arg(valor));
}

void DemasiadosValores(ErroresBase& errores)
{
    errores.Fallo(errores.Idioma() == 1 ? QStringLiteral("Demasiados valores") : QStringLiteral("Too many values"));
}

QStringList Piezas(const QString& texto, QChar separador)
{
    // Blank text gives no pieces, not one empty piece; otherwise empty pieces are kept, so "1,,3"
    // gives three, the middle one empty.
    if (texto.trimmed().isEmpty()) return {};
    return texto.split(separador);
}

}  // namespace lectura

// --- Opening ----------------------------------------------------------------------

namespace {

using namespace lectura;

// Marks the values 1..tope of a list; other whole numbers are skipped.
template <size_t Tam>
void LeerMarcas(const NodoXml& nodo, const char* atributo, std::array<bool, Tam>& marcas, int tope,
                ErroresBase& errores)
{
    const std::optional<QString> lista = Atributo(nodo, atributo, errores);
    if (!lista) return;
    for (const QString& pieza : Piezas(*lista, QLatin1Char(','))) {
        // Values outside 1..tope are skipped without any failure; a piece for which Entero16 gives
        // no value is skipped too.
        const std::optional<int64_t> v = Entero16(pieza, errores);
        if (v && *v >= 1 && *v <= tope) marcas[static_cast<size_t>(*v)] = true;
    }
}

void LeerCombinacion(const NodoXml& seccion, DatosBase& d, ErroresBase& e)
{
    // Clearing before the children means a section lacking Base_Numeros leaves no numbers marked,
    // and a later Combinacion section replaces an earlier one.
    d.numeros.fill(false);
    d.estrellas.fill(false);
    for (const NodoXml& hijo : seccion.hijos) {
        const QString nombre = hijo.NombreMayusculas();
        if (nombre == QLatin1String("BASE_NUMEROS"))
            LeerMarcas(hijo, "numeros", d.numeros, 50, e);
        else if (nombre == QLatin1String("BASE_ESTRELLAS"))
            LeerMarcas(hijo, "estrellas", d.estrellas, 12, e);
    }
    // Any failure still pending from this section's attributes is listed under NUMEROS, or NUMBERS
    // in English.
    e.Comprobar(Etiqueta(e.Idioma(), "NUMEROS", "NUMBERS"));
}

void LeerGanadora(const NodoXml& seccion, DatosBase& d, ErroresBase& e)
{
    const QString etiqueta = Etiqueta(e.Idioma(), "COMBINACION GANADORA", "WINNING NUMBERS");
    if (const std::optional<QString> valor = Atributo(seccion, "valor", e)) {
        const QStringList piezas = Piezas(*valor, QLatin1Char(','));
        // Positions 0..4 take the five numbers and 5..6 the two stars; an eighth piece records too
        // many values and ends the loop.
        for (qsizetype i = 0; i < piezas.size(); ++i) {
            if (i >= 7) {
                DemasiadosValores(e);
                break;
            }
            const std::optional<int64_t> v = Byte(piezas[i], e);
            // A piece Byte refuses leaves that position of CombinacionGanadora as it was.
            if (!v) continue;
            // A star above 12 is stored as 0 and listed at once with Anotar rather than left
            // pending, so it is listed even when another failure is pending.
            if (i >= 5 && *v > 12) {
                d.CombinacionGanadora[static_cast<size_t>(i)] = 0;
                e.Anotar(Etiqueta(e.Idioma(), "ESTRELLAS MAYORES DE 12", "STARS > 12"), etiqueta);
            } else {
                d.CombinacionGanadora[static_cast<size_t>(i)] = static_cast<uint8_t>(*v);
            }
        }
    }
    e.Comprobar(etiqueta);
}

// A list position of `valor` in 0..cuantos-1.
std::optional<int> Posicion(const NodoXml& nodo, int cuantos, ErroresBase& e)
{
    const std::optional<QString> valor = Atributo(nodo, "valor", e);
    if (!valor) return std::nullopt;
    const std::optional<int64_t> v = Entero16(*valor, e);
    if (!v) return std::nullopt;
    // Example: with cuantos 4 the values 0..3 are taken, and "4" or "-1" reports out of range.
    if (*v < 0 || *v >= cuantos) {
        FueraDeIntervalo(*v, e);
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

// A check box's value, 0 or 1.
std::optional<bool> Casilla(const NodoXml& nodo, ErroresBase& e)
{
    // "1" gives true, "0" false, and any other value is refused as out of range by Posicion.
    const std::optional<int> v = Posicion(nodo, 2, e);
    if (!v) return std::nullopt;
    return *v == 1;
}

void LeerReduccion(const NodoXml& seccion, DatosBase& d, bool desdeFichero, ErroresBase& e)
{
    const QString etiqueta = Etiqueta(e.Idioma(), "REDUCCION", "COVER");
    // Children are matched by name in capitals, so any letter case works, and other names are
    // ignored; for ESTRELLAS with desdeFichero the value is always 3, "Secuential" in
    // TextoTratamientoEstrellas, and the base's own value is not read.
    for (const NodoXml& hijo : seccion.hijos) {
        const QString nombre = hijo.NombreMayusculas();
        if (nombre == QLatin1String("TIPO")) {
            if (const auto v = Posicion(hijo, kNumTiposReduccion, e)) d.tipoReduccion = *v;
        } else if (nombre == QLatin1String("METODO")) {
            if (const auto v = Posicion(hijo, kNumMetodos, e)) d.metodo = *v;
        } else if (nombre == QLatin1String("PORCENTAJE")) {
            // Porcentaje and NuApuestas are kept as their raw text; nothing checks them here.
            if (const auto v = Atributo(hijo, "valor", e)) d.porcentaje = *v;
        } else if (nombre == QLatin1String("ACTIVARPORCENTAJE")) {
            // Unlike Casilla, any 32-bit whole number is accepted, and only 1 turns the switch on.
            if (const auto texto = Atributo(hijo, "valor", e))
                if (const auto v = Entero32(*texto, e)) d.activarPorcentaje = *v == 1;
        } else if (nombre == QLatin1String("NUAPUESTAS")) {
            if (const auto v = Atributo(hijo, "valor", e)) d.nuApuestas = *v;
        } else if (nombre == QLatin1String("ACTIVARCICLOS")) {
            if (const auto v = Casilla(hijo, e)) d.activarCiclos = *v;
        } else if (nombre == QLatin1String("ALEATORIO")) {
            if (const auto v = Casilla(hijo, e)) d.aleatorio = *v;
        } else if (nombre == QLatin1String("ESTRELLAS")) {
            // The bets of a file get their stars in turn, whatever the base says.
            if (desdeFichero)
                d.estrellasReduccion = 3;
            else if (const auto v = Posicion(hijo, kNumTratamientosEstrellas, e))
                d.estrellasReduccion = *v;
        }
        // Runs after each child, so each child's pending failure is listed under REDUCCION, or
        // COVER, before the next child is read.
        e.Comprobar(etiqueta);
    }
}

ResultadoAbrirBase LeerDocumento(const DocumentoXml& doc, DatosBase& d, ConfiguracionFiltros& config,
                                 bool desdeFichero, int idioma)
{
    ResultadoAbrirBase r;
    ErroresBase e(idioma);
    r.documentoLeido = doc.correcto;
    if (doc.correcto) {
        // Every top-level element with children, every child of it with
        // children (the root XML and its BASE, whatever their names), and
        // each of that one's children is a section.
        for (const NodoXml& raiz : doc.raiz.hijos) {
            // Exactly three levels are walked: deeper elements and sections found at other depths
            // are never read, while several roots or bases are all walked.
            for (const NodoXml& base : raiz.hijos) {
                for (const NodoXml& seccion : base.hijos) {
                    const QString nombre = seccion.NombreMayusculas();
                    if (nombre == QLatin1String("COMBINACION")) {
                        // With desdeFichero the base's combination is not read, so the numbers and
                        // stars already in DatosBase stay.
                        if (desdeFichero) continue;
                        LeerCombinacion(seccion, d, e);
                        r.combinacionLeida = true;
                    } else if (nombre == QLatin1String("COMBINACIONGANADORA")) {
                        LeerGanadora(seccion, d, e);
                    } else if (nombre == QLatin1String("BASEASCII")) {
                        if (desdeFichero) continue;
                        // An empty value is not taken as a path, so BaseDesdeASCII stays false.
                        if (const auto valor = Atributo(seccion, "valor", e); valor && !valor->isEmpty()) {
                            r.BaseDesdeASCII = true;
                            r.rutaASCII = *valor;
                        }
                        e.Comprobar(QStringLiteral("BASE ASCII"));
                    } else if (nombre == QLatin1String("REDUCCION")) {
                        LeerReduccion(seccion, d, desdeFichero, e);
                    } else if (nombre == QLatin1String("FILTROS")) {
                        // Filter settings go to config and their switches to d.filtrosActivados.
                        LeerFiltrosBase(seccion, config, d.filtrosActivados, e);
                    }
                }
            }
        }
    } else {
        // A document refused for one of the reader's bounds says which.
        QString texto = Mensaje(30, idioma);
        // Appends in brackets which of the reader's bounds refused the document, when one did.
        if (doc.limite != LimiteXml::Ninguno) texto += QStringLiteral(" (") + TextoLimiteXml(doc.limite, idioma) + u')';
        e.Anotar(texto, Etiqueta(idioma, "FICHERO", "FILE"));
    }
    r.ErroresBase = e.Lista();
    return r;
}

}  // namespace

ResultadoAbrirBase AbrirBase(const QString& ruta, DatosBase& datos, ConfiguracionFiltros& config,
                             bool desdeFichero, int idioma)
{
    // The filter settings are reset before reading, so filters the document leaves out keep their
    // initial values; DatosBase is not reset, so its fields absent from the document keep what
    // they held.
    InicializarFiltros(config);
    return LeerDocumento(LeerDocumentoXml(ruta), datos, config, desdeFichero, idioma);
}

ResultadoAbrirBase AbrirBase(QIODevice& dispositivo, DatosBase& datos, ConfiguracionFiltros& config,
                             bool desdeFichero, int idioma)
{
    InicializarFiltros(config);
    return LeerDocumento(LeerDocumentoXml(dispositivo), datos, config, desdeFichero, idioma);
}
