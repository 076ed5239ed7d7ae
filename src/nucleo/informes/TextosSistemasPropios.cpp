/*
 * Explains, in Spanish or English, why a bet of the source system could not be carried to the
 * target, and quotes the bet as the source holds it.
 */
#include "nucleo/informes/TextosSistemasPropios.h"

#include <QStringList>

#include "nucleo/Mensaje.h"

QString TextoFalloDestino(const FalloDestino& fallo, const MatrizBytes& origen, int idioma)
{
    // A missing correspondence, or a bet index past the source's rows, gives message 35 instead of
    // a text about a bet.
    if (fallo.motivo == MotivoFalloDestino::SinCorrespondencia || fallo.apuesta >= origen.Filas()) return Mensaje(35, idioma);
    const uint8_t* a = origen.Fila(fallo.apuesta);
    QStringList valores;
    // The five numbers always show; the star columns show only when non-zero.
    for (int p = 0; p < origen.Ancho(); ++p)
        if (p < 5 || a[p] != 0) valores << QStringLiteral("%1").arg(static_cast<int>(a[p]), 2, 10, QLatin1Char('0'));
    // The bet is numbered from 1 in the text.
    const QString numero = QString::number(static_cast<qulonglong>(fallo.apuesta) + 1);
    const bool es = idioma == 1;
    QString texto;
    // The same-star text is chosen only when the source has stars and both are equal; any other
    // failure that is not NumerosIguales gets the text about the stars' targets.
    if (fallo.motivo == MotivoFalloDestino::NumerosIguales)
        texto = es ? QStringLiteral(u"ERROR: Dos números de la apuesta %1 del sistema ORIGEN pasan al mismo número DESTINO")
                   : QStringLiteral("ERROR: Two numbers of bet %1 of the SOURCE system go to the same TARGET number");
    else if (origen.Ancho() >= 7 && a[5] == a[6])
        texto = es ? QStringLiteral(u"ERROR: La apuesta %1 del sistema ORIGEN tiene dos veces la misma estrella")
                   : QStringLiteral("ERROR: Bet %1 of the SOURCE system holds the same star twice");
    else
        texto = es ? QStringLiteral(u"ERROR: Las dos estrellas de la apuesta %1 del sistema ORIGEN pasan a la misma estrella DESTINO")
                   : QStringLiteral("ERROR: The two stars of bet %1 of the SOURCE system go to the same TARGET star");
    return texto.arg(numero) + QStringLiteral(" (") + valores.join(u' ') + QLatin1Char(')');
}
