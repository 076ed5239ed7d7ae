/*
 * Reads, checks, merges and saves the history of draws: a date, five balls 1–50 and two stars
 * 1–12. LeerSorteos reads a delimited text file line by line. The first non-blank line fixes the
 * separator and is either a header naming the columns or, when its first field is a date, data
 * read with the default layout. Valid draws are sorted and deduplicated by date, and refused lines
 * keep their line number and reason for TextoRechazo. Dates are held as YYYYMMDD integers;
 * sorteos.csv and sorteos_anterior.csv in a folder are written in the TextoSorteos layout through
 * the safe save.
 */
#include "nucleo/ficheros/HistoricoSorteos.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <optional>

#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/LectorLineas.h"

namespace {

// --- Fields --------------------------------------------------------------------

// The separator of the file: the one of ';', ',' and tab that occurs most in
// the first line outside quotes (';' when none does).
char DecidirSeparador(const QByteArray& linea)
{
    int puntoYComa = 0, coma = 0, tabulador = 0;
    bool comillas = false;
    for (char c : linea) {
        // Each quote toggles the state, so separators inside a quoted stretch are not counted.
        if (c == '"') comillas = !comillas;
        else if (comillas) continue;
        else if (c == ';') ++puntoYComa;
        else if (c == ',') ++coma;
        else if (c == '\t') ++tabulador;
    }
    // A comma wins a tie with tab, tab must beat both strictly, and ';' wins any tie with either:
    // one ',' plus one tab and no ';' gives ','.
    if (coma > puntoYComa && coma >= tabulador) return ',';
    if (tabulador > puntoYComa && tabulador > coma) return '\t';
    return ';';
}

// The fields of a line, trimmed, a field in double quotes taken whole ("" is one quote).
std::vector<QByteArray> Campos(const QByteArray& linea, char separador)
{
    std::vector<QByteArray> campos;
    QByteArray actual;
    bool comillas = false;
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        // Inside quotes a doubled quote yields one quote and the separator is plain text; a quote
        // opens quoting anywhere in a field, and the quote marks themselves are dropped.
        if (comillas) {
            if (c == '"' && i + 1 < linea.size() && linea[i + 1] == '"') {
                actual += '"';
                ++i;
            } else if (c == '"') {
                comillas = false;
            } else {
                actual += c;
            }
        } else if (c == '"') {
            comillas = true;
        } else if (c == separador) {
            campos.push_back(actual.trimmed());
            actual.clear();
        } else {
            actual += c;
        }
    }
    // The last field is always pushed, so every line gives at least one field and a trailing
    // separator adds an empty one.
    campos.push_back(actual.trimmed());
    return campos;
}

std::optional<int> Entero(const QByteArray& campo, int maximoDigitos)
{
    // Capping the digits bounds the value (3 digits at most 999, 4 at most 9999), so v cannot
    // overflow; signs, spaces and decimals are refused.
    if (campo.isEmpty() || campo.size() > maximoDigitos) return std::nullopt;
    int v = 0;
    for (char c : campo) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// --- Dates ---------------------------------------------------------------------

int Mes(const QByteArray& nombre)
{
    static const char* const kIngles[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    static const char* const kEspanol[] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};
    const QByteArray n = nombre.toLower();
    for (int m = 0; m < 12; ++m)
        if (n == kIngles[m] || n == kEspanol[m]) return m + 1;
    return 0;
}

// YYYY-MM-DD, DD/MM/YYYY or DD-Mon-YYYY; 0 when none of them or not a real date.
int32_t LeerFecha(const QByteArray& texto)
{
    // Tried in order: dashes with a four-character first piece are year-month-day; dashes with a
    // three-character middle and four-character last piece are day-month name-year; slashes with a
    // four-character last piece are day/month/year. Any other shape gives 0.
    const QList<QByteArray> guiones = texto.split('-');
    const QList<QByteArray> barras = texto.split('/');
    if (guiones.size() == 3 && guiones[0].size() == 4) {
        const auto a = Entero(guiones[0], 4), m = Entero(guiones[1], 2), d = Entero(guiones[2], 2);
        return a && m && d ? FechaSorteo(*a, *m, *d) : 0;
    }
    if (guiones.size() == 3 && guiones[2].size() == 4 && guiones[1].size() == 3) {
        const auto d = Entero(guiones[0], 2), a = Entero(guiones[2], 4);
        const int m = Mes(guiones[1]);
        return a && d && m ? FechaSorteo(*a, m, *d) : 0;
    }
    if (barras.size() == 3 && barras[2].size() == 4) {
        const auto d = Entero(barras[0], 2), m = Entero(barras[1], 2), a = Entero(barras[2], 4);
        return a && m && d ? FechaSorteo(*a, *m, *d) : 0;
    }
    return 0;
}

// --- The header ------------------------------------------------------------------

// The columns of the date, the five balls and the two stars.
struct Columnas {
    // The defaults are the layout of a file without header: date in column 0, balls in 1–5, stars
    // in 6–7.
    int fecha = 0;
    std::array<int, 5> numeros{1, 2, 3, 4, 5};
    std::array<int, 2> estrellas{6, 7};
    // One more than the highest column used, so a shorter line is refused before any field is
    // indexed.
    int necesarias = 8;   // fields a line must have
};

// A header field reduced to lower-case letters and digits, accents removed.
QString Normalizar(const QByteArray& campo)
{
    // Decomposition splits an accented letter into a base letter and a combining mark, which the
    // filter drops: "Número 1" becomes "numero1".
    const QString texto = QString::fromUtf8(campo).normalized(QString::NormalizationForm_D).toLower();
    QString limpio;
    for (QChar c : texto)
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) limpio += c;
    return limpio;
}

enum class Tipo { Otro, Fecha, Numero, Estrella };

struct Cabecera {
    Tipo tipo = Tipo::Otro;
    int indice = 0;   // the trailing number of the name (0 when none)
};

Cabecera Clasificar(const QByteArray& campo)
{
    const QString n = Normalizar(campo);
    // All trailing digits leave the letters, but they count as indice only when there are one or
    // two: "n12" gives "n" and 12, "n123" gives "n" and 0.
    qsizetype fin = n.size();
    while (fin > 0 && n[fin - 1].isDigit()) --fin;
    const QString letras = n.left(fin);
    Cabecera c;
    c.indice = fin < n.size() && n.size() - fin <= 2 ? n.mid(fin).toInt() : 0;
    auto contiene = [&](std::initializer_list<const char*> palabras) {
        for (const char* p : palabras)
            if (letras.contains(QLatin1String(p))) return true;
        return false;
    };
    auto es = [&](std::initializer_list<const char*> palabras) {
        for (const char* p : palabras)
            if (letras == QLatin1String(p)) return true;
        return false;
    };
    // Date words are tried first, then stars, then balls, so a name with both "estrella" and
    // "numero" is a star. `contiene` matches anywhere ("fechasorteo"), `es` only the whole
    // letters, so "e" or "n" do not catch longer words.
    if (contiene({"fecha", "date"}) || es({"dia", "day"})) c.tipo = Tipo::Fecha;
    else if (contiene({"star", "estrella", "lucky"}) || es({"e", "ls", "s", "est"})) c.tipo = Tipo::Estrella;
    else if (contiene({"ball", "bola", "numero", "number"}) || es({"n", "b", "num", "nro"})) c.tipo = Tipo::Numero;
    return c;
}

// The `cuantas` columns of a kind: those numbered 1..cuantas when the header
// numbers them, else the columns of that kind in order when there are exactly
// `cuantas` of them.
template <std::size_t N>
bool Elegir(const std::vector<Cabecera>& cabecera, Tipo tipo, std::array<int, N>& columnas)
{
    // numeradas[k-1] holds the first column of this kind numbered k; numbers outside 1..N are
    // ignored, though the column still goes into `todas`.
    std::array<int, N> numeradas;
    numeradas.fill(-1);
    std::vector<int> todas;
    for (std::size_t i = 0; i < cabecera.size(); ++i) {
        if (cabecera[i].tipo != tipo) continue;
        todas.push_back(static_cast<int>(i));
        const int k = cabecera[i].indice;
        if (k >= 1 && k <= static_cast<int>(N) && numeradas[static_cast<std::size_t>(k - 1)] < 0)
            numeradas[static_cast<std::size_t>(k - 1)] = static_cast<int>(i);
    }
    // Numbering wins when it covers every position: "bola5,bola4,bola3,bola2,bola1" maps by
    // number, not by order.
    if (std::none_of(numeradas.begin(), numeradas.end(), [](int c) { return c < 0; })) {
        columnas = numeradas;
        return true;
    }
    // Otherwise exactly N columns of the kind are needed, taken left to right; four "bola" columns
    // cannot give five balls.
    if (todas.size() != N) return false;
    std::copy(todas.begin(), todas.end(), columnas.begin());
    return true;
}

std::optional<Columnas> LeerCabecera(const std::vector<QByteArray>& campos)
{
    std::vector<Cabecera> cabecera;
    for (const QByteArray& c : campos) cabecera.push_back(Clasificar(c));
    Columnas col;
    col.fecha = -1;
    for (std::size_t i = 0; i < cabecera.size() && col.fecha < 0; ++i)
        if (cabecera[i].tipo == Tipo::Fecha) col.fecha = static_cast<int>(i);
    if (col.fecha < 0 || !Elegir(cabecera, Tipo::Numero, col.numeros) || !Elegir(cabecera, Tipo::Estrella, col.estrellas))
        return std::nullopt;
    // "fecha;n1;n2;n3;n4;n5;e1;e2" gives date 0, balls 1–5, stars 6–7 and necesarias 8, the same
    // as the defaults.
    col.necesarias = 1 + std::max({col.fecha, *std::max_element(col.numeros.begin(), col.numeros.end()),
                                   *std::max_element(col.estrellas.begin(), col.estrellas.end())});
    return col;
}

// --- One line ----------------------------------------------------------------------

std::optional<MotivoSorteo> LeerLinea(const std::vector<QByteArray>& campos, const Columnas& col, SorteoHistorico& s)
{
    if (static_cast<int>(campos.size()) < col.necesarias) return MotivoSorteo::FaltanCampos;
    s.fecha = LeerFecha(campos[static_cast<std::size_t>(col.fecha)]);
    if (s.fecha == 0) return MotivoSorteo::FechaNoValida;
    std::array<int, 7> v{};
    for (int i = 0; i < 7; ++i) {
        const int c = i < 5 ? col.numeros[static_cast<std::size_t>(i)] : col.estrellas[static_cast<std::size_t>(i - 5)];
        // Up to three digits: "007" reads as 7, while "-5" or "5.0" refuse the line as not
        // numeric.
        const auto x = Entero(campos[static_cast<std::size_t>(c)], 3);
        if (!x) return MotivoSorteo::CampoNoNumerico;
        v[static_cast<std::size_t>(i)] = *x;
    }
    // Ranges are checked before sorting and the first failing test gives the reason, so a line
    // both out of range and repeated reports the range.
    for (int i = 0; i < 5; ++i)
        if (v[static_cast<std::size_t>(i)] < 1 || v[static_cast<std::size_t>(i)] > 50) return MotivoSorteo::NumeroFueraDeIntervalo;
    for (int i = 5; i < 7; ++i)
        if (v[static_cast<std::size_t>(i)] < 1 || v[static_cast<std::size_t>(i)] > 12) return MotivoSorteo::EstrellaFueraDeIntervalo;
    // Sorting puts repeats next to each other and stores every draw in ascending order, so the
    // same result in another column order compares equal later.
    std::sort(v.begin(), v.begin() + 5);
    std::sort(v.begin() + 5, v.end());
    for (int i = 1; i < 5; ++i)
        if (v[static_cast<std::size_t>(i)] == v[static_cast<std::size_t>(i - 1)]) return MotivoSorteo::NumerosRepetidos;
    if (v[5] == v[6]) return MotivoSorteo::EstrellasRepetidas;
    for (int i = 0; i < 5; ++i) s.numeros[static_cast<std::size_t>(i)] = static_cast<uint8_t>(v[static_cast<std::size_t>(i)]);
    s.estrellas = {static_cast<uint8_t>(v[5]), static_cast<uint8_t>(v[6])};
    return std::nullopt;
}

bool Vacia(const std::vector<QByteArray>& campos)
{
    // A line of only separators, such as ";;;", is skipped, not refused.
    return std::all_of(campos.begin(), campos.end(), [](const QByteArray& c) { return c.isEmpty(); });
}

QString TextoError(int idioma, const QString& descripcion)
{
    return ConMotivo(Mensaje(30, idioma), descripcion, idioma);
}

}  // namespace

int32_t FechaSorteo(int anio, int mes, int dia)
{
    // QDate rejects days that do not exist, and the year range keeps the packed value within eight
    // digits.
    if (anio < 1900 || anio > 2999 || !QDate(anio, mes, dia).isValid()) return 0;
    // Packing as YYYYMMDD makes integer order date order, which the sorting and lower_bound
    // searches below rely on.
    return anio * 10000 + mes * 100 + dia;
}

int32_t LeerFechaTexto(const QString& texto)
{
    return LeerFecha(texto.trimmed().toLatin1());
}

QString TextoFecha(int32_t fecha)
{
    // Zero-padded year-month-day, the first form LeerFecha accepts, so the text reads back to the
    // same value.
    return QStringLiteral("%1-%2-%3")
        .arg(fecha / 10000, 4, 10, QLatin1Char('0'))
        .arg(fecha / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(fecha % 100, 2, 10, QLatin1Char('0'));
}

QString TextoFechaCorta(int32_t fecha, int /*idioma*/)
{
    return QStringLiteral("%1/%2/%3")
        .arg(fecha % 100, 2, 10, QLatin1Char('0'))
        .arg(fecha / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(fecha / 10000, 4, 10, QLatin1Char('0'));
}

bool SorteoValido(const SorteoHistorico& s)
{
    if (FechaSorteo(s.fecha / 10000, s.fecha / 100 % 100, s.fecha % 100) == 0) return false;
    for (int i = 0; i < 5; ++i) {
        const int n = s.numeros[static_cast<std::size_t>(i)];
        if (n < 1 || n > 50) return false;
        // A pairwise test, so unsorted numbers pass as long as they are distinct.
        for (int j = 0; j < i; ++j)
            if (s.numeros[static_cast<std::size_t>(j)] == n) return false;
    }
    for (uint8_t e : s.estrellas)
        if (e < 1 || e > 12) return false;
    return s.estrellas[0] != s.estrellas[1];
}

LecturaSorteos LeerSorteos(QIODevice& dispositivo, int idioma)
{
    LecturaSorteos r;
    struct Leido {
        SorteoHistorico sorteo;
        int linea;
    };
    std::vector<Leido> leidos;
    auto rechazar = [&](int linea, MotivoSorteo motivo) {
        ++r.totalRechazadas;
        // Every refusal is counted, but only the first kMaximoRechazadas keep their line and
        // reason.
        if (r.rechazadas.size() < static_cast<std::size_t>(kMaximoRechazadas)) r.rechazadas.push_back({linea, motivo});
    };

    Columnas columnas;
    char separador = ';';
    bool primera = true;
    // Counts every physical line, blank and header ones included, so reported numbers match the
    // file's lines.
    int numero = 0;
    LectorLineas lineas(dispositivo);
    while (true) {
        bool larga = false;
        const std::optional<QByteArray> leida = lineas.Linea(kLongitudMaximaLinea, &larga);
        // A read error discards everything gathered so far and returns only the error.
        if (lineas.ErrorLectura()) {
            r = LecturaSorteos{};
            r.error = TextoError(idioma, lineas.TextoError());
            return r;
        }
        if (!leida) break;
        const QByteArray& linea = *leida;
        ++numero;
        if (larga) {
            // A line longer than any draw: refused.
            rechazar(numero, MotivoSorteo::FaltanCampos);
            continue;
        }
        // Blank lines never become the first line, so the separator and header come from the first
        // line with content.
        if (linea.trimmed().isEmpty()) continue;

        if (primera) {
            primera = false;
            separador = DecidirSeparador(linea);
            const std::vector<QByteArray> campos = Campos(linea, separador);
            // A first field that is a date means no header: the line falls through and is read as
            // data with the default columns.
            if (LeerFecha(campos.front()) == 0) {
                const std::optional<Columnas> cabecera = LeerCabecera(campos);
                if (!cabecera) {
                    r = LecturaSorteos{};
                    r.error = TextoError(idioma, idioma == 1 ? QStringLiteral(u"La cabecera no nombra la fecha, los 5 números y las 2 estrellas")
                                                             : QStringLiteral("The header does not name the date, the 5 balls and the 2 stars"));
                    return r;
                }
                columnas = *cabecera;
                r.conCabecera = true;
                continue;
            }
        }
        const std::vector<QByteArray> campos = Campos(linea, separador);
        if (Vacia(campos)) continue;
        SorteoHistorico s;
        if (const auto motivo = LeerLinea(campos, columnas, s)) rechazar(numero, *motivo);
        else leidos.push_back({s, numero});
    }

    // Sorted by date; the same date twice is one draw when the results agree,
    // else the later line is refused.
    std::stable_sort(leidos.begin(), leidos.end(), [](const Leido& a, const Leido& b) {
        // Equal dates keep file order, so the first line of a date is kept and later ones are
        // compared with it.
        return a.sorteo.fecha != b.sorteo.fecha ? a.sorteo.fecha < b.sorteo.fecha : a.linea < b.linea;
    });
    for (const Leido& l : leidos) {
        if (!r.sorteos.empty() && r.sorteos.back().fecha == l.sorteo.fecha) {
            // A repeat with the same result is only counted; a different result refuses the later
            // line. These refusals obey the same cap and come after those of the reading pass,
            // hence the sort by line below.
            if (r.sorteos.back() == l.sorteo) ++r.repetidasIguales;
            else rechazar(l.linea, MotivoSorteo::FechaRepetida);
            continue;
        }
        r.sorteos.push_back(l.sorteo);
    }
    std::stable_sort(r.rechazadas.begin(), r.rechazadas.end(),
                     [](const LineaRechazada& a, const LineaRechazada& b) { return a.linea < b.linea; });
    // The error is set while rechazadas and the counts stay filled, so the caller can still show
    // why lines were refused.
    if (r.sorteos.empty())
        r.error = TextoError(idioma, idioma == 1 ? QStringLiteral(u"El fichero no contiene ningún sorteo")
                                                 : QStringLiteral("The file holds no draw"));
    return r;
}

LecturaSorteos LeerSorteos(const QString& ruta, int idioma)
{
    LecturaSorteos r;
    const QFileInfo info(ruta);
    // A folder or device is refused here; a missing path reaches open, whose failure text is
    // reported.
    if (info.exists() && !info.isFile()) {
        r.error = TextoError(idioma, idioma == 1 ? QStringLiteral("No es un fichero") : QStringLiteral("Not a file"));
        return r;
    }
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        r.error = TextoError(idioma, fichero.errorString());
        return r;
    }
    return LeerSorteos(fichero, idioma);
}

QString TextoRechazo(const LineaRechazada& rechazada, int idioma)
{
    const bool es = idioma == 1;
    QString motivo;
    switch (rechazada.motivo) {
    case MotivoSorteo::FaltanCampos:
        motivo = es ? QStringLiteral(u"Sorteo con menos campos de los necesarios") : QStringLiteral("Draw with fewer fields than needed");
        break;
    case MotivoSorteo::FechaNoValida:
        motivo = es ? QStringLiteral(u"Sorteo con una fecha no válida") : QStringLiteral("Draw with an invalid date");
        break;
    case MotivoSorteo::CampoNoNumerico:
        motivo = es ? QStringLiteral(u"Sorteo con un número o estrella que no es un número entero")
                    : QStringLiteral("Draw with a ball or star that is not a whole number");
        break;
    case MotivoSorteo::NumeroFueraDeIntervalo:
        motivo = es ? QStringLiteral(u"Sorteo con números fuera del intervalo 1-50") : QStringLiteral("Draw with numbers not in 1-50");
        break;
    case MotivoSorteo::NumerosRepetidos:
        motivo = es ? QStringLiteral(u"Sorteo con números repetidos") : QStringLiteral("Draw with repeated numbers");
        break;
    case MotivoSorteo::EstrellaFueraDeIntervalo:
        motivo = es ? QStringLiteral(u"Sorteo con estrellas fuera del intervalo 1-12") : QStringLiteral("Draw with stars not in 1-12");
        break;
    case MotivoSorteo::EstrellasRepetidas:
        motivo = es ? QStringLiteral(u"Sorteo con estrellas repetidas") : QStringLiteral("Draw with repeated stars");
        break;
    case MotivoSorteo::FechaRepetida:
        motivo = es ? QStringLiteral(u"Sorteo con una fecha ya leída y otro resultado")
                    : QStringLiteral("Draw with a date already read and another result");
        break;
    }
    return motivo + (es ? QStringLiteral(u" (Línea ") : QStringLiteral(" (Line ")) + QString::number(rechazada.linea)
           + QLatin1Char(')');
}

QString TextoRechazos(const LecturaSorteos& lectura, int idioma, int maximoLineas)
{
    QStringList lineas;
    for (const LineaRechazada& l : lectura.rechazadas) {
        if (lineas.size() >= maximoLineas) break;
        lineas << TextoRechazo(l, idioma);
    }
    // The summary appears whenever more lines were refused than are listed, whether cut by
    // maximoLineas or by the cap at reading: 250 refused with 20 shown adds "... (250 lines
    // refused in all)".
    if (lectura.totalRechazadas > lineas.size())
        lineas << (idioma == 1 ? QStringLiteral(u"... (%1 líneas rechazadas en total)") : QStringLiteral("... (%1 lines refused in all)"))
                      .arg(lectura.totalRechazadas);
    return lineas.join(QStringLiteral("\r\n"));
}

QByteArray TextoSorteos(const std::vector<SorteoHistorico>& sorteos)
{
    // Through Clasificar these names map to the date, balls 1–5 and stars 1–2, so LeerSorteos
    // reads this text back with the same columns.
    QByteArray texto = "fecha;n1;n2;n3;n4;n5;e1;e2\r\n";
    for (const SorteoHistorico& s : sorteos) {
        texto += TextoFecha(s.fecha).toLatin1();
        for (uint8_t n : s.numeros) texto += ';' + QByteArray::number(n);
        for (uint8_t e : s.estrellas) texto += ';' + QByteArray::number(e);
        texto += "\r\n";
    }
    return texto;
}

bool AnadirSorteo(std::vector<SorteoHistorico>& sorteos, const SorteoHistorico& sorteo)
{
    // The copy is sorted so the stored draw and the equality test do not depend on ball or star
    // order.
    SorteoHistorico s = sorteo;
    std::sort(s.numeros.begin(), s.numeros.end());
    std::sort(s.estrellas.begin(), s.estrellas.end());
    const auto it = std::lower_bound(sorteos.begin(), sorteos.end(), s.fecha,
                                     [](const SorteoHistorico& a, int32_t fecha) { return a.fecha < fecha; });
    // A date already present is never replaced: true when it holds the same result, false for a
    // conflict, with no change either way.
    if (it != sorteos.end() && it->fecha == s.fecha) return *it == s;
    sorteos.insert(it, s);
    return true;
}

UnionSorteos UnirSorteos(const std::vector<SorteoHistorico>& historico, const std::vector<SorteoHistorico>& nuevos)
{
    UnionSorteos u;
    u.sorteos = historico;
    for (const SorteoHistorico& s : nuevos) {
        const auto it = std::lower_bound(u.sorteos.begin(), u.sorteos.end(), s.fecha,
                                         [](const SorteoHistorico& a, int32_t fecha) { return a.fecha < fecha; });
        // Looked up first because AnadirSorteo returns true both when it inserts and when an equal
        // draw was there; `tenia` tells the two apart.
        const bool tenia = it != u.sorteos.end() && it->fecha == s.fecha;
        // Draws of `nuevos` are also compared with those added from earlier in `nuevos`, so two
        // different draws for one new date give an addition and a conflict.
        if (!AnadirSorteo(u.sorteos, s)) u.conflictos.push_back(s.fecha);
        else if (tenia) ++u.iguales;
        else ++u.anadidos;
    }
    return u;
}

int SorteosSinFechaEn(const std::vector<SorteoHistorico>& a, const std::vector<SorteoHistorico>& b)
{
    int faltan = 0;
    // `b` must be sorted by date; only dates are compared, so a draw whose date is in `b` with
    // another result is not counted.
    for (const SorteoHistorico& s : a)
        faltan += !std::binary_search(b.begin(), b.end(), s, [](const SorteoHistorico& x, const SorteoHistorico& y) {
            return x.fecha < y.fecha;
        });
    return faltan;
}

QString RutaSorteosPrograma(const QString& carpeta, QString* error)
{
    QDir().mkpath(carpeta);
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("sorteos.csv"));
    // An existing regular file is used as it is; otherwise the bundled resource is copied there
    // first, and a folder of that name makes the save fail with an empty path returned.
    if (QFileInfo(ruta).isFile()) return ruta;
    QFile recurso(QString::fromLatin1(kRecursoSorteos));
    if (!recurso.open(QIODevice::ReadOnly)) {
        if (error) *error = recurso.errorString();
        return {};
    }
    if (!GuardarFicheroSeguro(ruta, recurso.readAll(), error)) return {};
    return ruta;
}

LecturaSorteos LeerSorteosPrograma(const QString& carpeta, int idioma)
{
    QString error;
    const QString ruta = RutaSorteosPrograma(carpeta, &error);
    // An empty path means the copy failed; its reason is wrapped like a read error.
    if (ruta.isEmpty()) {
        LecturaSorteos r;
        r.error = TextoError(idioma, error);
        return r;
    }
    return LeerSorteos(ruta, idioma);
}

bool GuardarSorteosPrograma(const QString& carpeta, const std::vector<SorteoHistorico>& sorteos, QString* error)
{
    QDir().mkpath(carpeta);
    return GuardarFicheroSeguro(QDir(carpeta).filePath(QStringLiteral("sorteos.csv")), TextoSorteos(sorteos), error);
}

namespace {

// A second file beside sorteos.csv, which the *Anteriores functions save, test, read and remove.
QString RutaSorteosAnteriores(const QString& carpeta) { return QDir(carpeta).filePath(QStringLiteral("sorteos_anterior.csv")); }

}  // namespace

bool GuardarSorteosAnteriores(const QString& carpeta, const std::vector<SorteoHistorico>& sorteos, QString* error)
{
    QDir().mkpath(carpeta);
    return GuardarFicheroSeguro(RutaSorteosAnteriores(carpeta), TextoSorteos(sorteos), error);
}

bool HaySorteosAnteriores(const QString& carpeta) { return QFileInfo(RutaSorteosAnteriores(carpeta)).isFile(); }

LecturaSorteos LeerSorteosAnteriores(const QString& carpeta, int idioma)
{
    return LeerSorteos(RutaSorteosAnteriores(carpeta), idioma);
}

void OlvidarSorteosAnteriores(const QString& carpeta) { QFile::remove(RutaSorteosAnteriores(carpeta)); }
