/*
 * Builds the eliminated-bets report: four totals, then one line for each ticked filter. Every
 * quantity is shown together with its product by the star multiplier.
 */
#include "nucleo/informes/InformeEliminadas.h"

#include <numeric>

#include "nucleo/informes/FormatoInforme.h"

namespace {

struct EtiquetaFiltro {
    const char16_t* es;
    const char16_t* en;
};

// Entry k labels filter k+1 and lines up with eliminadasPorFiltro and activos.
constexpr std::array<EtiquetaFiltro, 12> kEtiquetas = {{
    {u"1.BAJOS Y ALTOS: ", u"1.LOW AND HIGH NUMBERS: "},
    {u"2.DECENAS: ", u"2.TENS: "},
    {u"3.DISTANCIAS: ", u"3.DISTANCES: "},
    {u"4.GRUPOS DE NUMEROS: ", u"4.GROUPS OF NUMBERS: "},
    {u"5.PARES E IMPARES: ", u"5.ODD AND EVEN NUMBERS: "},
    {u"6.SEGUIDOS: ", u"6.CONSECUTIVE NUMBERS: "},
    {u"7.SUMAS: ", u"7.SUMS: "},
    {u"8.TERMINACIONES: ", u"8.LAST DIGITS: "},
    {u"9.GRUPOS RELACIONADOS: ", u"9.RELATED GROUPS: "},
    {u"10.POSICIONES: ", u"10.POSITIONS: "},
    {u"11.GRUPOS APUESTAS: ", u"11.GROUPS OF BETS: "},
    {u"12.VALORACIONES: ", u"12.PERCENTAGES: "},
}};

QString Cuenta(int64_t valor) { return CuentaInforme(valor); }

}  // namespace

QString GenerarResumenEliminadas(const DatosResumenEliminadas& d)
{
    const bool es = d.idioma == 1;
    // Idioma 1 picks Spanish text; anything else picks English.
    auto T = [es](const char16_t* textoEs, const char16_t* textoEn) { return QString::fromUtf16(es ? textoEs : textoEn); };
    // A quantity Q as "Q x m = m·Q".
    auto Q = [&d](int64_t q) { return Cuenta(q) + QStringLiteral(" x ") + Cuenta(d.multiplicador) + QStringLiteral(" = ") + Cuenta(d.multiplicador * q); };

    // Adds all twelve counters, ticked or not, in 64 bits.
    const int64_t eliminadas =
        std::accumulate(d.eliminadasPorFiltro.begin(), d.eliminadasPorFiltro.end(), int64_t{0});
    const QString fin = QStringLiteral("\r\n");
    QString t;
    t += T(u"TOTAL Apuestas Iniciales: ", u"TOTAL Initial Bets: ") + Q(d.iniciales) + fin;
    t += T(u"TOTAL Apuestas Eliminadas: ", u"TOTAL Removed Bets: ") + Q(eliminadas) + fin;
    t += T(u"TOTAL Apuestas Condicionadas: ", u"TOTAL Conditioned Bets: ") + Q(d.condicionadas) + fin;
    t += T(u"TOTAL Apuestas en Reducción: ", u"TOTAL Bets in the Reduction: ") + Q(d.reducidas) + fin;
    t += fin;
    t += T(u"Eliminadas por cada Filtro Activo:", u"Removed:") + fin;
    for (std::size_t k = 0; k < kEtiquetas.size(); ++k)
        if (d.activos[k]) t += T(kEtiquetas[k].es, kEtiquetas[k].en) + Q(d.eliminadasPorFiltro[k]) + fin;
    return t;
}
