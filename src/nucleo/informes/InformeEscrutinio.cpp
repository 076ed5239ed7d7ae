/*
 * Formats the prize summary of a scrutiny: ticket, bet and cost lines, then one line per prize
 * class with its count.
 */
#include "nucleo/informes/InformeEscrutinio.h"

#include <QStringList>

QString EtiquetaCategoria(int orden)
{
    // orden indexes kCategoriasPremio directly, so it must lie within the table.
    const CategoriaPremio c = kCategoriasPremio[static_cast<std::size_t>(orden)];
    return QStringLiteral("De %1 + %2 :  ").arg(static_cast<int>(c.numeros)).arg(static_cast<int>(c.estrellas));
}

QString ImporteResumen(double importe, const QLocale& locale)
{
    // QString::number always writes '.' and '-', which are then swapped for the locale's marks. In
    // Spanish, -12.5 becomes "-12,50", with no grouping.
    QString texto = QString::number(importe, 'f', 2);
    texto.replace(u'.', locale.decimalPoint());
    texto.replace(u'-', locale.negativeSign());
    return texto;
}

QString TextoResumenPremios(int64_t apuestas, double precioApuesta, const ContadoresCategorias& categorias,
                            int idioma, const QLocale& locale)
{
    const bool es = idioma == 1;
    QStringList lineas;
    lineas << (es ? QStringLiteral("Boletos : ") : QStringLiteral("Tickets : ")) + QString::number(NumeroBoletos(apuestas));
    lineas << (es ? QStringLiteral("Apuestas : ") : QStringLiteral("Bets : ")) + QString::number(apuestas);
    lineas << (es ? QStringLiteral("Importe : ") : QStringLiteral("Cost : ")) +
                  ImporteResumen(static_cast<double>(apuestas) * precioApuesta, locale);
    for (int i = 0; i < kNumCategoriasPremio; ++i) {
        const int64_t n = categorias[static_cast<std::size_t>(i)];
        lineas << EtiquetaCategoria(i) + (n == 0 ? QStringLiteral("-") : QString::number(n));
        // The dashed line follows the class whose 1-based position equals
        // kCategoriasSobreSeparador.
        if (i + 1 == kCategoriasSobreSeparador) lineas << QStringLiteral("----------------");
    }
    return lineas.join(QStringLiteral("\r\n"));
}
