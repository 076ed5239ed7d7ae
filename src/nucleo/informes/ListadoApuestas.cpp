#include "nucleo/informes/ListadoApuestas.h"

#include <algorithm>

#include "nucleo/informes/FormatoInforme.h"

namespace {

QString T(int idioma, const char16_t* es, const char16_t* en) { return QString::fromUtf16(idioma == 1 ? es : en); }

void AnadirDosCifras(QString& texto, uint8_t valor)
{
    texto += QChar(u'0' + valor / 10 % 10);
    texto += QChar(u'0' + valor % 10);
}

}  // namespace

QString CabeceraListado(std::size_t cuenta, double precioApuesta, int idioma, const QLocale& locale)
{
    return T(idioma, u"Apuestas: ", u"Tickets: ") + CuentaInforme(static_cast<int64_t>(cuenta), locale) +
           T(idioma, u"   Precio: ", u"   Price: ") + ImporteInforme(static_cast<double>(cuenta) * precioApuesta, locale) +
           QStringLiteral(" Euros");
}

QString LineaListado(const uint8_t* apuesta, int ancho)
{
    QString linea;
    linea.reserve(22);
    for (int p = 0; p < 5; ++p) {
        if (p > 0) linea += u' ';
        AnadirDosCifras(linea, apuesta[p]);
    }
    if (ancho >= 7 && (apuesta[5] != 0 || apuesta[6] != 0)) {
        linea += QStringLiteral(" + ");
        AnadirDosCifras(linea, apuesta[5]);
        linea += u' ';
        AnadirDosCifras(linea, apuesta[6]);
    }
    return linea;
}

QString ListadoApuestas(const MatrizBytes& apuestas, std::size_t mostradas, double precioApuesta, int idioma,
                        const QLocale& locale)
{
    const std::size_t total = apuestas.Filas();
    mostradas = std::min(mostradas, total);
    const int anchoNumero = static_cast<int>(QString::number(static_cast<qulonglong>(std::max<std::size_t>(total, 1))).size());
    QString texto = CabeceraListado(total, precioApuesta, idioma, locale) + QStringLiteral("\n\n");
    texto.reserve(texto.size() + static_cast<qsizetype>(mostradas) * (anchoNumero + 25));
    for (std::size_t b = 0; b < mostradas; ++b) {
        texto += QString::number(static_cast<qulonglong>(b + 1)).rightJustified(anchoNumero);
        texto += QStringLiteral(". ");
        texto += LineaListado(apuestas.Fila(b), apuestas.Ancho());
        texto += u'\n';
    }
    if (mostradas < total)
        texto += T(idioma, u"... (%1 apuestas más en el fichero)\n", u"... (%1 more tickets in the file)\n")
                     .arg(CuentaInforme(static_cast<int64_t>(total - mostradas), locale));
    return texto;
}
