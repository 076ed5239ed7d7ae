/*
 * Composes the bet report's page as a Dibujo of fixed twip boxes and formats the texts that fill
 * them. It counts ticket boxes (five bets each) and pages (twenty boxes each) from the bet count.
 * ComponerPaginaInforme takes the page number, picks that page's run of boxes and fills each with
 * TextoCajaInforme. The page total it prints comes from the same bet count, so the counts always
 * agree.
 */
#include "nucleo/impresion/PaginaInforme.h"

#include <algorithm>

#include "nucleo/informes/FormatoInforme.h"

namespace {

// Zero-padded to two digits, e.g. 7 gives "07"; wider values keep all their digits.
QString DosCifras(int valor) { return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')); }

// Every report box uses the bold report face inside a border.
ElementoDibujo Caja(const QRect& caja, const QString& texto, int alineacion)
{
    ElementoDibujo e;
    e.caja = caja;
    e.texto = texto;
    e.fuente = FuenteDibujo::InformeNegrita;
    e.alineacion = alineacion;
    e.borde = true;
    return e;
}

}  // namespace

QRect CajaCabeceraInforme() { return {120, 0, 6375, 975}; }
QRect CajaLogoInforme() { return {6600, 0, 2055, 1005}; }
// Four boxes to a row: index 6 gives column 6 % 4 = 2 (left 4440) and row 6 / 4 = 1 (top 3120).
QRect CajaBoletoInforme(int indice)
{
    static constexpr int kLeft[] = {120, 2280, 4440, 6600};
    static constexpr int kTop[] = {1080, 3120, 5160, 7200, 9240};
    return {kLeft[indice % 4], kTop[indice / 4], 2055, 1935};
}
QRect CajaPieInforme() { return {120, 11235, 6375, 360}; }
QRect CajaNumeroPaginaInforme() { return {6480, 11240, 2175, 360}; }

int32_t NumeroCajasInforme(int32_t apuestas)
{
    // Rounded up in 64 bits so a count near the int32 limit cannot overflow, e.g. 12 bets give (12
    // + 4) / 5 = 3 boxes.
    return apuestas <= 0 ? 0 : static_cast<int32_t>((static_cast<int64_t>(apuestas) + kApuestasPorCaja - 1) / kApuestasPorCaja);
}

int32_t NumeroPaginasInforme(int32_t apuestas)
{
    const int32_t cajas = NumeroCajasInforme(apuestas);
    // E.g. 41 boxes give (41 + 19) / 20 = 3 pages; no bets give 0 pages.
    return (cajas + kCajasPorPagina - 1) / kCajasPorPagina;
}

QString CabeceraInforme(int32_t apuestas, double precioApuesta)
{
    const QString fin = QStringLiteral("\r\n");
    return QStringLiteral("JUEGO DE EUROMILLONES") + fin +
           QStringLiteral("Total Boletos  : ") + CuentaInforme(NumeroCajasInforme(apuestas)) + fin +
           QStringLiteral("Total Apuestas : ") + CuentaInforme(apuestas) + fin +
           QStringLiteral("Total Importe  : ") + ImporteInforme(apuestas * precioApuesta) + QStringLiteral(" Euros") + fin;
}

QString TextoCajaInforme(const MatrizBytes& apuestas, int32_t numApuestas, int32_t caja, int32_t numCajas)
{
    // Only rows both counted and present are read. With 12 bets, box 3 starts at bet 10 and gets
    // 12 - 10 = 2 columns; a box past the bets gets 0 columns and empty lines.
    const int64_t filas = std::min<int64_t>(numApuestas, static_cast<int64_t>(apuestas.Filas()));
    const int64_t primera = static_cast<int64_t>(caja - 1) * kApuestasPorCaja;   // from 0
    const int columnas = static_cast<int>(std::clamp<int64_t>(filas - primera, 0, kApuestasPorCaja));
    const bool estrellas = apuestas.Ancho() >= 7;

    QStringList lineas;
    lineas << QStringLiteral("Boleto %1/%2").arg(caja).arg(numCajas);
    auto fila = [&](int posicion) {
        QStringList valores;
        for (int k = 0; k < columnas; ++k) valores << DosCifras(apuestas(static_cast<size_t>(primera + k), posicion));
        return valores.join(QStringLiteral("  "));
    };
    for (int p = 0; p < 5; ++p) lineas << fila(p);
    if (estrellas) {
        // One "+" per column, three blanks apart.
        lineas << QStringList(columnas, QStringLiteral("+")).join(QStringLiteral("   "));
        lineas << fila(5) << fila(6);
    }
    return lineas.join(QLatin1Char('\n'));
}

QString TextoNumeroPagina(int32_t pagina, int32_t paginas)
{
    return QStringLiteral("Página %1/%2").arg(pagina).arg(paginas);
}

QString TextoPaginas(int64_t paginas, int idioma)
{
    // Idioma 1 gives Spanish; any other value gives English.
    if (idioma == 1) return paginas == 1 ? QString::fromUtf16(u" página") : QString::fromUtf16(u" páginas");
    return paginas == 1 ? QStringLiteral(" page") : QStringLiteral(" pages");
}

Dibujo ComponerPaginaInforme(const ContenidoInforme& c, int32_t pagina)
{
    Dibujo d;
    d.tamano = {kAnchoPaginaInforme, kAltoPaginaInforme};
    d.elementos.reserve(kCajasPorPagina + 5);
    d.elementos.push_back(Caja(CajaCabeceraInforme(), c.cabecera, Qt::AlignLeft | Qt::AlignTop));

    ElementoDibujo logo;
    // Without a logo the element is an empty text, which paints nothing, so only the border shows.
    logo.tipo = c.logo.isNull() ? ElementoDibujo::Tipo::Texto : ElementoDibujo::Tipo::Imagen;
    logo.caja = CajaLogoInforme();
    logo.imagen = c.logo;
    logo.borde = true;
    d.elementos.push_back(logo);

    const int32_t cajas = NumeroCajasInforme(c.numApuestas);
    const MatrizBytes vacia(7);
    // A missing bet matrix is replaced by a local one, so the reference is never null.
    const MatrizBytes& apuestas = c.apuestas ? *c.apuestas : vacia;
    for (int i = 0; i < kCajasPorPagina; ++i) {
        // Box number for slot i, e.g. page 2, slot 0 gives 21. The loop stops at the first number
        // outside 1..cajas, so a last page holds fewer boxes.
        const int64_t caja = static_cast<int64_t>(pagina - 1) * kCajasPorPagina + i + 1;
        if (caja < 1 || caja > cajas) break;
        d.elementos.push_back(Caja(CajaBoletoInforme(i), TextoCajaInforme(apuestas, c.numApuestas, static_cast<int32_t>(caja), cajas),
                                   Qt::AlignLeft | Qt::AlignTop));
    }
    d.elementos.push_back(Caja(CajaPieInforme(), c.pie, Qt::AlignLeft | Qt::AlignTop));
    d.elementos.push_back(Caja(CajaNumeroPaginaInforme(), TextoNumeroPagina(pagina, NumeroPaginasInforme(c.numApuestas)),
                               Qt::AlignCenter));
    return d;
}
