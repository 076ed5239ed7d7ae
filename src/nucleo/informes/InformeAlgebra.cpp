/*
 * Builds the localized report lines for an algebra operation on two systems. Counts are formatted
 * by CuentaInforme in the default locale, so their grouping follows the user's settings.
 */
#include "nucleo/informes/InformeAlgebra.h"

#include "nucleo/informes/FormatoInforme.h"

namespace {

// Idioma 1 picks Spanish; any other value picks English.
QString T(int idioma, const char16_t* es, const char16_t* en) { return QString::fromUtf16(idioma == 1 ? es : en); }

}  // namespace

QString TextoTipoOrdenacion(bool descendente, int idioma)
{
    return descendente ? T(idioma, u"Descendente", u"Descending") : T(idioma, u"Ascendente", u"Ascending");
}

QStringList LineasInformeAlgebra(OperacionAlgebra operacion, bool descendente, int64_t n1, int64_t n2,
                                 int64_t resultado, int idioma)
{
    const QString r = CuentaInforme(resultado);
    // The sum of both input systems, reported by the union without repeats and by the
    // intersection.
    const QString suma = CuentaInforme(n1 + n2);
    switch (operacion) {
    case OperacionAlgebra::Ordenar:
        // Sorting puts the direction inside the heading and reports the result count as the sorted
        // bets.
        return {T(idioma, u"Proceso de ORDENACION (", u"ORDER PROCESS (") + TextoTipoOrdenacion(descendente, idioma) +
                    T(idioma, u") terminado CORRECTAMENTE", u") completed successfully"),
                T(idioma, u"Nº Apuestas Ordenadas : ", u"Bets : ") + r};
    case OperacionAlgebra::Sumar:
        return {T(idioma, u"Proceso de SUMA de Sistemas (directo) terminado CORRECTAMENTE",
                  u"SUM (DIRECT) completed successfully"),
                T(idioma, u"Nº Apuestas Sistema Resultante : ", u"Bets : ") + r};
    case OperacionAlgebra::SumarSinRepetidas:
        return {T(idioma, u"Proceso de SUMA de sistemas (quitar repetidas) terminado CORRECTAMENTE",
                  u"SUM (without repeated bets) completed successfully"),
                T(idioma, u"Nº Apuestas Sistema Sumado : ", u"Bets of the summed systems : ") + suma,
                T(idioma, u"Nº Apuestas repetidas : ", u"Repeated bets : ") + CuentaInforme(n1 + n2 - resultado),
                T(idioma, u"Nº Apuestas FINALES : ", u"Final bets : ") + r};
    case OperacionAlgebra::Interseccion:
        return {T(idioma, u"Proceso de INTERSECCION de sistemas (coger comunes) terminado CORRECTAMENTE",
                  u"INTERSECTION (common bets) completed successfully"),
                T(idioma, u"Nº Apuestas Sistema Sumado : ", u"Bets of the summed systems : ") + suma,
                T(idioma, u"Nº Apuestas COMUNES : ", u"Common bets : ") + r};
    case OperacionAlgebra::Restar:
        return {T(idioma, u"Proceso de RESTA de sistemas (sistema 1 - sistema 2) terminado CORRECTAMENTE",
                  u"SUBTRACTION (system 1 - system 2) completed successfully"),
                T(idioma, u"Nº Apuestas Sistema Resultante : ", u"Final bets : ") + r};
    }
    // A value outside the listed enumerators gives an empty list.
    return {};
}
