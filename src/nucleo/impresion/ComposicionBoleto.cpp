/*
 * Builds the drawing of one ticket as a list of elements in twips: header texts, the draw-type
 * cross, reader marks and an X in each number and star cell of up to five bets. The cell functions
 * turn a slot and a value into a rectangle from fixed offsets. ComponerBoleto picks this ticket's
 * rows of the bet matrix and places their crosses.
 */
#include "nucleo/impresion/ComposicionBoleto.h"

#include <algorithm>

namespace {

// Slot 1 starts at 795 twips, each further slot is 1485 to the right, and rows of cells are 285
// apart.
constexpr int kInicioSlot = 795;
constexpr int kPasoSlot = 1485;
constexpr int kPasoFila = 285;
constexpr int kTopNumeros = 210;
constexpr int kTopEstrellas = 3045;
constexpr int kTopCabecera = 2760;

ElementoDibujo Cruz(const QRect& caja)
{
    ElementoDibujo e;
    e.tipo = ElementoDibujo::Tipo::Texto;
    e.caja = caja;
    e.texto = QStringLiteral("X");
    e.fuente = FuenteDibujo::Cruz;
    e.alineacion = Qt::AlignCenter;
    return e;
}

ElementoDibujo TextoCabecera(const QRect& caja, const QString& texto, int alineacion)
{
    ElementoDibujo e;
    e.caja = caja;
    e.texto = texto;
    e.fuente = FuenteDibujo::Cabecera;
    e.alineacion = alineacion | Qt::AlignVCenter;
    e.entero = true;
    return e;
}

ElementoDibujo Relleno(const QRect& caja)
{
    ElementoDibujo e;
    e.tipo = ElementoDibujo::Tipo::Relleno;
    e.caja = caja;
    return e;
}

}  // namespace

QRect CeldaNumero(int slot, int numero)
{
    // Numbers fill columns of nine from the top down: number 23 gives c 2 and r 4, so in slot 1
    // the cell is at x 795 + 420 = 1215 and y 210 + 1140 = 1350.
    const int c = (numero - 1) / 9, r = (numero - 1) % 9;
    return {kInicioSlot + kPasoSlot * (slot - 1) + 210 * c, kTopNumeros + kPasoFila * r, kAnchoCelda, kAltoCelda};
}

QRect CeldaEstrella(int slot, int estrella)
{
    // Stars fill columns of four, 420 apart: star 6 gives c 1 and r 1, so in slot 2 the cell is at
    // x 795 + 1485 + 420 = 2700 and y 3045 + 285 = 3330.
    const int c = (estrella - 1) / 4, r = (estrella - 1) % 4;
    return {kInicioSlot + kPasoSlot * (slot - 1) + 420 * c, kTopEstrellas + kPasoFila * r, kAnchoCelda, kAltoCelda};
}

QRect CeldaTipoSorteo(int tipo)
{
    static constexpr int kLeft[] = {4185, 6300, 8205};
    // A type outside 0..2 is clamped to the nearest of the three cells.
    return {kLeft[std::clamp(tipo, 0, 2)], 4185, kAnchoCelda, kAltoCelda};
}

QRect LineaLector(int indice) { return {150, 120 + 345 * (indice - 1), 75, 240}; }
QRect CuadradoLector(int lado) { return {lado == 0 ? 210 : 8730, 4305, 150, 180}; }
// The name's cell ends where the counter's begins, so that neither is ever drawn over the other.
QRect CajaNombreBase() { return {840, kTopCabecera, 3480 - 840, 255}; }
QRect CajaNumeroBoleto() { return {3480, kTopCabecera, 2415, 255}; }
QRect CajaUrl() { return {6120, kTopCabecera, 1695, 255}; }
QRect CajaTipoBoleto() { return {7980, kTopCabecera, 735, 255}; }

int32_t NumeroBoletos(int32_t apuestas, int porBoleto)
{
    if (apuestas <= 0 || porBoleto <= 0) return 0;
    // The sum is done in 64 bits so rounding up near INT32_MAX cannot overflow: 11 bets at 5 a
    // ticket give (11 + 4) / 5 = 3.
    return static_cast<int32_t>((static_cast<int64_t>(apuestas) + porBoleto - 1) / porBoleto);
}

QString ContadorBoleto(int32_t boleto, int32_t numBoletos)
{
    return QStringLiteral("Bol.: %1 de %2").arg(boleto).arg(numBoletos);
}

Dibujo ComponerBoleto(const OpcionesBoleto& opciones, const MatrizBytes& apuestas, int32_t numApuestas,
                      int64_t desplazamiento, int32_t boleto, int32_t numBoletos)
{
    Dibujo d;
    d.tamano = {kAnchoBoleto, kAltoBoleto};
    d.elementos.reserve(64);

    if (opciones.Cabecera) {
        d.elementos.push_back(TextoCabecera(CajaNombreBase(), opciones.NombreBase, Qt::AlignLeft));
        d.elementos.push_back(TextoCabecera(CajaNumeroBoleto(), ContadorBoleto(boleto, numBoletos), Qt::AlignHCenter));
        d.elementos.push_back(TextoCabecera(CajaUrl(), QString::fromUtf16(kUrlBoleto), Qt::AlignHCenter));
        d.elementos.push_back(TextoCabecera(CajaTipoBoleto(), QString::fromUtf16(kModeloBoleto), Qt::AlignHCenter));
    }
    d.elementos.push_back(Cruz(CeldaTipoSorteo(opciones.TipoSorteo)));
    if (opciones.CodigoBarras) {
        d.elementos.push_back(Relleno(CuadradoLector(0)));
        d.elementos.push_back(Relleno(CuadradoLector(1)));
        for (int linea : kLineasLector) d.elementos.push_back(Relleno(LineaLector(linea)));
    }

    // Rows past the matrix are never read, even if numApuestas claims more.
    const int64_t filas = std::min<int64_t>(numApuestas, static_cast<int64_t>(apuestas.Filas()));
    // Stars need positions 5 and 6, so a matrix narrower than 7 columns draws none.
    const bool conEstrellas = opciones.ImprimirEstrellas && apuestas.Ancho() >= 7;
    const int porBoleto = std::clamp(opciones.ApuestasPorBoleto, 1, 5);
    for (int k = 1; k <= porBoleto; ++k) {
        const int64_t j = desplazamiento + k;
        // Bets before the first or after the last are skipped, so the last ticket can have empty
        // slots.
        if (j < 1 || j > filas) continue;
        const uint8_t* fila = apuestas.Fila(static_cast<size_t>(j - 1));
        for (int p = 0; p < 5; ++p)
            if (fila[p] >= 1 && fila[p] <= 50) d.elementos.push_back(Cruz(CeldaNumero(k, fila[p])));
        if (conEstrellas)
            for (int p = 5; p < 7; ++p)
                if (fila[p] >= 1 && fila[p] <= 12) d.elementos.push_back(Cruz(CeldaEstrella(k, fila[p])));
    }
    return d;
}
