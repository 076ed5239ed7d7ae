// The draw history window: checking a set of bets over the range and showing what it won.

#include "ventanas/comprobacion/frmHistoricoSorteos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/HistoricoSorteos.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/filtros/FicheroPorcentajes.h"
#include "ventanas/comprobacion/GraficoBarras.h"
#include "ventanas/comprobacion/frmElegirSorteo.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/comprobacion/TablasHistorico.h"

using namespace historico;

// --- Checking ----------------------------------------------------------------------------

void frmHistoricoSorteos::OrigenCambiado()
{
    // optOrigen_[1] is the file source. The path field follows it, and the browse button is also
    // off while a check runs.
    const bool fichero = optOrigen_[1]->isChecked();
    txtFicheroASCII_->setEnabled(fichero);
    cmdDesdeFichero_->setEnabled(fichero && !Comprobando());
}

void frmHistoricoSorteos::ElegirFicheroApuestas()
{
    const QString ruta = PedirFichero(false, T(u"Abrir Fichero", u"Open File"),
                                      T(u"Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|",
                                        u"Bet files (*.TXT)|*.TXT|Bet files (*.ASC)|*.ASC|All files (*.*)|*.*|"),
                                      TipoFichero::Apuestas);
    if (ruta.isEmpty()) return;
    // The full path is kept for the check; the field shows only the file name, with the path as
    // its tooltip.
    rutaApuestas_ = ruta;
    txtFicheroASCII_->setText(NombreDeRuta(ruta));
    txtFicheroASCII_->setToolTip(ruta);
}

void frmHistoricoSorteos::Comprobar()
{
    // A second press during a check is ignored, and an empty range is refused before anything is
    // read.
    if (Comprobando()) return;
    if (desde_ > hasta_) {
        CajaMensaje::Error(this, T(u"ERROR: No hay sorteos en el intervalo", u"ERROR: There are no draws in the range"));
        return;
    }
    const bool fichero = optOrigen_[1]->isChecked();
    // The main window's final bets are read where they are, never copied: this
    // window is modal, and nothing it does releases them (a change of the marks
    // only sets their count to 0).
    std::shared_ptr<const MatrizBytes> finales;
    std::size_t filas = 0;
    if (!fichero) {
        // The number of rows to check is the given count, clamped at 0 and capped by the rows in
        // the matrix, and it is 0 with no matrix. A count of 120 over a 100-row matrix checks 100
        // rows.
        filas = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, contexto_.numApuestasFinales)),
                                      contexto_.apuestasFinales ? contexto_.apuestasFinales->Filas() : 0);
        if (filas == 0) {
            CajaMensaje::Error(this, Mensaje(2, contexto_.idioma));
            return;
        }
        // The empty deleter lets the borrowed matrix share one pointer type with bets read from a
        // file, without ever freeing the main window's matrix.
        finales = std::shared_ptr<const MatrizBytes>(contexto_.apuestasFinales, [](const MatrizBytes*) {});
    } else if (rutaApuestas_.isEmpty()) {
        CajaMensaje::Error(this, Mensaje(82, contexto_.idioma));
        return;
    }

    // The old result is cleared before starting, so a stopped or failed check leaves nothing
    // shown.
    resultado_.reset();
    Bloquear(true);
    // The history, range, path and language are copied here, so the job works on values fixed at
    // the start rather than on the window's members.
    const std::vector<SorteoHistorico> sorteos = sorteos_;
    const std::size_t desde = desde_, hasta = hasta_;
    const QString ruta = fichero ? rutaApuestas_ : QString();
    const int idioma = contexto_.idioma;
    TrabajoLargo* trabajo = trabajo_;
    // The job body. Everything that touches the window, including messages and storing the result,
    // goes through EnHiloVentana.
    trabajo_->Iniciar([this, trabajo, finales, filas, sorteos, desde, hasta, ruta, idioma] {
        std::shared_ptr<const MatrizBytes> apuestas = finales;
        std::size_t n = filas;
        if (!ruta.isEmpty()) {
            OpcionesImportacion o;
            o.conEstrellas = true;
            o.idioma = idioma;
            o.progreso = trabajo->Callback();
            ResultadoImportacion leido = ImportarASCII(ruta, o);
            // A stopped import ends the job silently.
            if (leido.detenido) return;
            if (!leido.texto.isEmpty()) {
                // The import's text is shown as an error when no bets were read and leido.mensaje
                // is 1; otherwise it is shown as a warning.
                const bool error = leido.apuestas == 0 && leido.mensaje == 1;
                const QString texto = leido.texto;
                trabajo->EnHiloVentana([this, error, texto] {
                    if (error) CajaMensaje::Error(this, texto);
                    else CajaMensaje::Aviso(this, texto);
                });
            }
            // With no bets read, nothing is checked and the result stays empty.
            if (leido.apuestas == 0) return;
            // A file is checked whole: n is every row it gave.
            n = leido.tabla.Filas();
            apuestas = std::make_shared<const MatrizBytes>(std::move(leido.tabla));
        }
        OpcionesComprobacionHistorico o;
        // At most 5 winning bets are kept per best draw. The table adds "..." when there were
        // more.
        o.maximoApuestasListadas = 5;
        o.progreso = trabajo->Callback();
        auto r = std::make_shared<ResultadoComprobacionHistorico>(
            ComprobarHistorico(*apuestas, n, sorteos, desde, hasta, o));
        // A stopped check stores nothing.
        if (r->detenido) return;
        // The result and the bets are stored together. The best-draws table finds the bets it
        // lists by row number in apuestasComprobadas_.
        trabajo->EnHiloVentana([this, r, apuestas] {
            resultado_ = std::move(*r);
            apuestasComprobadas_ = apuestas;
        });
    });
}

void frmHistoricoSorteos::MostrarResultado()
{
    tblMejoresSorteos_->setRowCount(0);
    // With no result, the cells show dashes and the spent label is empty. A result marked invalid
    // shows dashes with Mensaje(83).
    if (!resultado_ || !resultado_->valido) {
        for (int c = 0; c < kClasesConPremio; ++c) {
            tblPremios_->item(c, 1)->setText(QStringLiteral("-"));
            tblPremios_->item(c, 2)->setText(QStringLiteral("-"));
        }
        lblGastado_->setText(resultado_ ? Mensaje(83, contexto_.idioma) : QString());
        return;
    }
    const ResultadoComprobacionHistorico& r = *resultado_;
    for (int c = 0; c < kClasesConPremio; ++c) {
        // Counts the draws that won class c at least once. For per-draw counts 2, 0 and 1 it gives
        // 2.
        int64_t sorteosConClase = 0;
        for (const auto& cuentas : r.porSorteo) sorteosConClase += cuentas[static_cast<std::size_t>(c)] > 0;
        const int64_t pares = r.clases[static_cast<std::size_t>(c)];
        tblPremios_->item(c, 1)->setText(pares ? FormatoCuenta(static_cast<double>(pares)) : QStringLiteral("-"));
        tblPremios_->item(c, 2)->setText(sorteosConClase ? FormatoCuenta(static_cast<double>(sorteosConClase)) : QStringLiteral("-"));
        // Classes with no prize are white, classes below kClasesMayores are green, and the rest
        // are yellow.
        const QColor fondo = pares == 0 ? QColor(Qt::white) : c < kClasesMayores ? QColor(192, 255, 192) : QColor(255, 255, 128);
        for (int col = 0; col < 3; ++col) tblPremios_->item(c, col)->setBackground(fondo);
    }
    // Spent is draws times bets times price: 100 draws by 10 bets at 2.5 gives 2500.
    const double importe = static_cast<double>(r.sorteos) * static_cast<double>(r.apuestas) * contexto_.precioApuesta;
    lblGastado_->setText(T(u"Gastado: %1 sorteos x %2 apuestas x %3 = %4", u"Spent: %1 draws x %2 bets x %3 = %4")
                             .arg(FormatoCuenta(r.sorteos), FormatoCuenta(static_cast<double>(r.apuestas)),
                                  FormatoPrecio(contexto_.precioApuesta), FormatoPrecio(importe)));

    // The best draws: best class first, the newest first within a class.
    std::vector<const SorteoDestacado*> orden;
    for (const SorteoDestacado& d : r.destacados) orden.push_back(&d);
    // Lower mejorClase comes first. Within a class, the higher history index comes first, which is
    // the newer draw since sorteos_ is in date order.
    std::stable_sort(orden.begin(), orden.end(), [](const SorteoDestacado* a, const SorteoDestacado* b) {
        return a->mejorClase != b->mejorClase ? a->mejorClase < b->mejorClase : a->sorteo > b->sorteo;
    });
    tblMejoresSorteos_->setRowCount(static_cast<int>(orden.size()));
    for (int fila = 0; fila < static_cast<int>(orden.size()); ++fila) {
        const SorteoDestacado& d = *orden[static_cast<std::size_t>(fila)];
        // d.sorteo indexes the whole history. This holds because any change of history or range
        // clears resultado_ in RangoCambiado.
        const SorteoHistorico& s = sorteos_[static_cast<std::size_t>(d.sorteo)];
        QStringList lista;
        for (const AciertoMayor& a : d.apuestas)
            lista << TextoApuesta(apuestasComprobadas_->Fila(static_cast<std::size_t>(a.apuesta))) + QStringLiteral(" (")
                         + TextoClase(a.clase) + u')';
        // More winning bets than were kept adds "...".
        if (d.apuestasMayores > static_cast<int64_t>(d.apuestas.size())) lista << QStringLiteral("...");
        tblMejoresSorteos_->setItem(fila, 0, Celda(TextoFechaCorta(s.fecha, contexto_.idioma), Qt::AlignCenter));
        tblMejoresSorteos_->setItem(fila, 1, Celda(frmElegirSorteo::TextoSorteo(s).mid(13), Qt::AlignCenter));
        tblMejoresSorteos_->setItem(fila, 2, Celda(TextoClase(d.mejorClase), Qt::AlignCenter));
        tblMejoresSorteos_->setItem(fila, 3, Celda(FormatoCuenta(static_cast<double>(d.apuestasMayores))));
        auto* celda = Celda(lista.join(QStringLiteral(";  ")), Qt::AlignLeft | Qt::AlignVCenter);
        celda->setToolTip(lista.join(u'\n'));
        tblMejoresSorteos_->setItem(fila, 4, celda);
        // Rows whose best class is below 3 are shaded green across all five columns.
        if (d.mejorClase < 3)
            for (int col = 0; col < 5; ++col) tblMejoresSorteos_->item(fila, col)->setBackground(QColor(192, 255, 192));
    }
    // Columns are fitted to their contents first, then the last column takes the remaining width.
    tblMejoresSorteos_->resizeColumnsToContents();
    tblMejoresSorteos_->horizontalHeader()->setStretchLastSection(true);
}
