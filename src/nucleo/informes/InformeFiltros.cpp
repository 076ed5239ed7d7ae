/*
 * Builds the filter summary report. It opens with a header giving the program, the bet count and
 * the cost, then the grids of marked numbers and stars, then the base file when one is used, and
 * last a section for each ticked filter. Texto collects the lines, each ended by CR LF, and every
 * section writer appends to it from ConfiguracionFiltros. With no filter ticked, the report stops
 * before its FILTERS heading.
 */
#include "nucleo/informes/InformeFiltros.h"

#include <QStringList>

#include <algorithm>

#include "nucleo/filtros/ListasFiltros.h"
#include "nucleo/informes/FormatoInforme.h"

namespace {

constexpr auto kFin = u"\r\n";

// The report's text, line by line.
class Texto {
public:
    // Idioma 1 writes Spanish labels; any other value writes English.
    explicit Texto(int idioma) : espanol_(idioma == 1) {}

    // A label in the report's language.
    QString T(const char16_t* es, const char16_t* en) const { return QString::fromUtf16(espanol_ ? es : en); }

    // Called with no text, it writes a blank line.
    void Linea(const QString& linea = {})
    {
        texto_ += linea;
        texto_ += kFin;
    }
    QString Resultado() const { return texto_; }

private:
    bool espanol_;
    QString texto_;
};

// Minimum and maximum are joined by a dash: 3 and 12 give "3-12".
QString Intervalo(int minimo, int maximo) { return QString::number(minimo) + u'-' + QString::number(maximo); }

// True when any flag from index desde on is non-zero; desde 1 skips slot 0 of the 1-based arrays.
bool AlgunoMarcado(const auto& flags, int desde = 0)
{
    return std::any_of(flags.begin() + desde, flags.end(), [](auto f) { return f != 0; });
}

// A grid cell of the marks: " 7 ", " 17" when marked, " --" when not.
QString CeldaMarca(int valor, bool marcado)
{
    if (!marcado) return QStringLiteral(" --");
    return (u' ' + QString::number(valor)).leftJustified(3, u' ');
}

// A cell of the valuations grid: " 7  ", " 15 ", " 100", or " ---" without a value.
QString CeldaValor(int valor)
{
    if (valor == 0) return QStringLiteral(" ---");
    return (u' ' + QString::number(valor)).leftJustified(4, u' ');
}

// Nine lines of cells; line r holds the numbers r+1, r+10, ..., r+46 up to 50.
template <typename Celda>
void RejillaNumeros(Texto& t, Celda celda)
{
    for (int r = 0; r < 9; ++r) {
        QString linea;
        for (int n = r + 1; n <= 50; n += 9) linea += celda(n);
        t.Linea(linea);
    }
}

void SeccionBajosAltos(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro BAJOS Y ALTOS:", u"Filter LOW AND HIGH NUMBERS:"));
    t.Linea(t.T(u"Números 01 al 24: ", u"Numbers 01 to 24: ") + ListaMarcados(c.Bajos));
    t.Linea(t.T(u"Números 25 al 50: ", u"Numbers 25 to 50: ") + ListaMarcados(c.Altos));
    t.Linea();
}

void SeccionDecenas(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro DECENAS:", u"Filter TENS:"));
    t.Linea(t.T(u"Decena del 01 al 09: ", u"From 01 to 09: ") + ListaMarcados(c.Decena0109));
    t.Linea(t.T(u"Decena del 10 al 19: ", u"From 10 to 19: ") + ListaMarcados(c.Decena1019));
    t.Linea(t.T(u"Decena del 20 al 29: ", u"From 20 to 29: ") + ListaMarcados(c.Decena2029));
    t.Linea(t.T(u"Decena del 30 al 39: ", u"From 30 to 39: ") + ListaMarcados(c.Decena3039));
    t.Linea(t.T(u"Decena del 40 al 50: ", u"From 40 to 50: ") + ListaMarcados(c.Decena4050));
    t.Linea(t.T(u"Figuras jugadas: ", u"Figures: ") + ListaFiguras(c.FigurasDecenas));
    t.Linea();
}

void SeccionDistancias(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro DISTANCIAS:", u"Filter DISTANCES:"));
    t.Linea(t.T(u"Distancia entre números 1 y 2(Mín-Máx): ", u"Numbers 1 and 2: ") +
            Intervalo(c.Distancia12Minima, c.Distancia12Maxima));
    t.Linea(t.T(u"Distancia entre números 2 y 3(Mín-Máx): ", u"Numbers 2 and 3: ") +
            Intervalo(c.Distancia23Minima, c.Distancia23Maxima));
    t.Linea(t.T(u"Distancia entre números 3 y 4(Mín-Máx): ", u"Numbers 3 and 4: ") +
            Intervalo(c.Distancia34Minima, c.Distancia34Maxima));
    t.Linea(t.T(u"Distancia entre números 4 y 5(Mín-Máx): ", u"Numbers 4 and 5: ") +
            Intervalo(c.Distancia45Minima, c.Distancia45Maxima));
    t.Linea(t.T(u"Distancias ordenadas: ", u"Ordered Distances: ") +
            (c.DistanciasOrdenadas != 0 ? t.T(u"Si", u"Yes") : QStringLiteral("No")));
    t.Linea(t.T(u"Distancia general números del 1 al 5(Mín-Máx): ", u"General(Numbers from 1 to 5): ") +
            Intervalo(c.Distancia15Minima, c.Distancia15Maxima));
    t.Linea();
}

void SeccionGrupos(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro GRUPOS DE NUMEROS:", u"Filter GROUPS OF NUMBERS:"));
    for (int g = 1; g <= kNumGruposNumeros; ++g) {
        // A group with no hit count ticked is left out, whatever numbers it holds.
        if (!AlgunoMarcado(c.GruposAciertos[g])) continue;
        t.Linea(t.T(u"Grupo ", u"Group ") + QString::number(g));
        // Numbers are 1-based and skip slot 0, while hit counts start at 0, where 0 hits is a
        // valid choice.
        t.Linea(t.T(u"Números en el grupo: ", u"Numbers in the group: ") + ListaMarcados(c.GruposNumeros[g], 1));
        t.Linea(t.T(u"Aciertos en el grupo: ", u"Hits in the group: ") + ListaMarcados(c.GruposAciertos[g]));
        t.Linea();
    }
}

void SeccionParesImpares(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro PARES E IMPARES:", u"Filter ODD AND EVEN NUMBERS:"));
    QStringList repartos;
    // Each ticked count of even numbers is printed with its odd complement: 2 gives "2-3", and the
    // pairs are joined by commas.
    for (int pares = 0; pares <= 5; ++pares)
        if (c.ParesActivos[pares] != 0) repartos << QString::number(pares) + u'-' + QString::number(5 - pares);
    t.Linea(t.T(u"Números jugados (Pares-Impares): ", u"Numbers (Even-Odd): ") + repartos.join(u','));
    t.Linea();
}

void SeccionSeguidos(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro SEGUIDOS:", u"Filter CONSECUTIVE NUMBERS:"));
    t.Linea(t.T(u"Números Seguidos: ", u"Consecutive Numbers: ") + ListaMarcados(c.NumerosSeguidos, 1));
    t.Linea(t.T(u"Figuras jugadas: ", u"Figures: ") + ListaFiguras(c.FigurasSeguidos));
    t.Linea();
}

void SeccionSumas(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro SUMAS:", u"Filter SUMS:"));
    // Every interval is printed, whether set or not, as minimum-maximum.
    for (int i = 1; i <= kNumIntervalosSuma; ++i)
        t.Linea(t.T(u"Intervalo ", u"Interval ") + QString::number(i) + t.T(u"(Suma Mín-Máx): ", u"(Sum Min-Max): ") +
                Intervalo(c.SumaMinima[i], c.SumaMaxima[i]));
    t.Linea();
}

void SeccionTerminaciones(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro TERMINACIONES:", u"Filter LAST DIGITS:"));
    for (int d = 0; d <= 9; ++d)
        t.Linea(t.T(u"Terminados en ", u"Ending in ") + QString::number(d) + QStringLiteral(": ") +
                ListaMarcados(c.TerminadosEn[d]));
    t.Linea(t.T(u"Figuras jugadas: ", u"Figures: ") + ListaFiguras(c.FigurasTerminaciones));
    t.Linea(t.T(u"Suma de Terminaciones: ", u"Sum of last digits: ") +
            Intervalo(c.SumaTerminacionesMinimo, c.SumaTerminacionesMaximo));
    t.Linea();
}

void SeccionGruposRelacionados(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro GRUPOS RELACIONADOS:", u"Filter RELATED GROUPS:"));
    for (int b = 1; b <= kNumBloquesRelacionados; ++b) {
        // Block b owns subgroups and conditions base+1 to base+4, so block 2 holds 5 to 8.
        const int base = 4 * (b - 1);
        int k = 0;
        // k counts the block's subgroups that hold any number. The block is skipped when k is 0;
        // otherwise subgroups base+1 to base+k are listed.
        for (int s = 1; s <= 4; ++s) k += AlgunoMarcado(c.SubgruposNumeros[base + s], 1);
        if (k == 0) continue;
        t.Linea(t.T(u"GRUPO ", u"GROUP ") + QString::number(b));
        for (int s = 1; s <= k; ++s) {
            QString numeros;
            for (int n = 1; n <= 50; ++n)
                if (c.SubgruposNumeros[base + s][n] != 0) numeros += QString::number(n) + u' ';
            t.Linea(t.T(u"Números en Subgrupo ", u"Numbers in Subgroup ") + QString::number(base + s) +
                    QStringLiteral(": ") + numeros);
        }
        // Each condition with a hit count ticked gets its own line under the same label.
        for (int cond = 1; cond <= 4; ++cond)
            if (AlgunoMarcado(c.CondicionesAciertos[base + cond]))
                t.Linea(t.T(u"Aciertos en algún Subgrupo: ", u"Hits in any of the subgroups: ") +
                        ListaMarcados(c.CondicionesAciertos[base + cond]));
    }
    t.Linea();
}

void SeccionPosiciones(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro POSICIONES:", u"Filter POSITIONS:"));
    t.Linea(t.T(u"Números seleccionados en cada bola:", u"Selected numbers in balls:"));
    for (int p = 1; p <= 5; ++p) {
        // An empty list is shown as "-", so the ball's line never ends bare.
        const QString lista = ListaMarcados(c.PosicionesNumeros[p], 1);
        t.Linea(t.T(u"BOLA ", u"BALL ") + QString::number(p) + QStringLiteral(": ") +
                (lista.isEmpty() ? QStringLiteral("-") : lista));
    }
    t.Linea();
}

void SeccionGruposApuestas(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro GRUPOS DE APUESTAS:", u"Filter GROUPS OF BETS:"));
    for (int g = 1; g <= kNumGruposApuestas; ++g) {
        // A blank name means no file is loaded for the group, and the group is skipped.
        const QString nombre = QString::fromStdString(c.nombreFicheroGRUPOSdeAPUESTAS[g]).trimmed();
        if (nombre.isEmpty()) continue;
        // The blank line comes before each group, which sets the group heading apart from the line
        // above.
        t.Linea();
        t.Linea(t.T(u"GRUPO ", u"GROUP ") + QString::number(g));
        t.Linea(t.T(u"Fichero cargado : ", u"File            : ") + nombre);
        t.Linea(t.T(u"Nº de Apuestas  : ", u"Bets            : ") +
                QString::number(c.numeroApuestasTotalesGRUPOSdeAPUESTAS[g]));
        t.Linea(t.T(u"Aciertos Mínimo : ", u"Minimum hits    : ") + QString::number(c.aciertosMinimoGRUPOSdeAPUESTAS[g]));
        t.Linea(t.T(u"Aciertos Máximo : ", u"Maximum hits    : ") + QString::number(c.aciertosMaximoGRUPOSdeAPUESTAS[g]));
    }
    t.Linea();
}

void SeccionValoraciones(Texto& t, const ConfiguracionFiltros& c)
{
    t.Linea(t.T(u"Filtro VALORACIONES:", u"Filter PERCENTAGES:"));
    for (int g = 1; g <= kNumGruposValoracion; ++g) {
        bool activo = false;
        for (int j = 1; j <= kNumIntervalosValoracion; ++j)
            activo = activo || c.ValoracionMinima[g][j] != 0 || c.ValoracionMaxima[g][j] != 0;
        if (!activo) continue;
        t.Linea(t.T(u"Grupo ", u"Group ") + QString::number(g));
        for (int j = 1; j <= kNumIntervalosValoracion; ++j)
            t.Linea(t.T(u"Intervalo ", u"Interval ") + QString::number(j) + t.T(u"(Mín-Máx): ", u"(Min-Max): ") +
                    Intervalo(c.ValoracionMinima[g][j], c.ValoracionMaxima[g][j]));
        t.Linea(t.T(u"Valoraciones:", u"Percentages:"));
        // c.valoraciones is indexed by group and then by number, both counted from 1.
        RejillaNumeros(t, [&](int n) { return CeldaValor(c.valoraciones[g][n]); });
        t.Linea();
    }
}

}  // namespace

QString GenerarInformeFiltros(const DatosInformeFiltros& d, const ConfiguracionFiltros& c)
{
    Texto t(d.idioma);
    t.Linea(t.T(u"RESUMEN", u"SUMMARY"));
    t.Linea();
    t.Linea(t.T(u"Programa           : TORVESA ", u"Software           : TORVESA ") + d.version);
    t.Linea(QStringLiteral("Web                : ") + d.web);
    t.Linea(t.T(u"Nombre combinación : ", u"Name               : ") + d.nombreCombinacion);

    // The count is the reduced bets unless both the file bets and the reduced bets are below 1;
    // then it is the conditioned bets. For example, 0 file bets, 0 reduced and 120 conditioned
    // give 120.
    const int64_t apuestas = (d.numApuestasFichero < 1 && d.reducidas < 1) ? d.condicionadas : d.reducidas;
    const int64_t total = d.multiplicador * apuestas;
    t.Linea(t.T(u"Nº de Apuestas     : ", u"Bets               : ") + CuentaInforme(apuestas) + QStringLiteral(" x ") +
            CuentaInforme(d.multiplicador) + QStringLiteral(" = ") + CuentaInforme(total));
    // The cost is the total times the bet price: 120 x 3 = 360 at a price of 2.50 gives "900,00
    // Euros" in a Spanish locale.
    t.Linea(t.T(u"Importe            : ", u"Cost               : ") +
            ImporteInforme(static_cast<double>(total) * d.precioApuesta) + QStringLiteral(" Euros"));
    t.Linea();

    t.Linea(t.T(u"COMBINACION", u"COMBINATION"));
    t.Linea();
    t.Linea(t.T(u"NUMEROS:", u"NUMBERS:"));
    t.Linea();
    // d.numeros holds number n at index n-1, hence the shift.
    RejillaNumeros(t, [&](int n) { return CeldaMarca(n, d.numeros[static_cast<std::size_t>(n - 1)]); });
    t.Linea();
    t.Linea();
    t.Linea(t.T(u"ESTRELLAS:", u"STARS:"));
    t.Linea();
    for (int r = 0; r < 4; ++r) {
        QString linea;
        // Star e's mark sits at index e-1; the first line holds stars 1, 5 and 9.
        for (int e = r + 1; e <= 12; e += 4) linea += CeldaMarca(e, d.estrellas[static_cast<std::size_t>(e - 1)]);
        t.Linea(linea);
    }
    t.Linea();

    // The base line appears only when the base comes from a file.
    if (d.baseDesdeFichero) {
        t.Linea(t.T(u"Base desde Fichero : ", u"Base from File : ") + d.rutaFicheroASCII);
        t.Linea();
    }

    if (std::none_of(d.activos.begin(), d.activos.end(), [](bool a) { return a; })) return t.Resultado();

    t.Linea(t.T(u"FILTROS", u"FILTERS"));
    t.Linea();
    using Seccion = void (*)(Texto&, const ConfiguracionFiltros&);
    // Entry k writes the section for filter k+1, matching tick k of d.activos.
    constexpr std::array<Seccion, 12> secciones = {
        SeccionBajosAltos, SeccionDecenas,     SeccionDistancias,          SeccionGrupos,
        SeccionParesImpares, SeccionSeguidos,  SeccionSumas,               SeccionTerminaciones,
        SeccionGruposRelacionados, SeccionPosiciones, SeccionGruposApuestas, SeccionValoraciones,
    };
    for (std::size_t k = 0; k < secciones.size(); ++k)
        if (d.activos[k]) secciones[k](t, c);
    return t.Resultado();
}
