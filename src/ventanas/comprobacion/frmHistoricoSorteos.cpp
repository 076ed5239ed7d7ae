/*
 * Builds the draw history dialog and keeps its range in step with the loaded draws. The
 * constructor lays out the history box, the date range, the load, add and undo buttons, the check
 * and frequency tabs and Back. It then reads the program's copy through CargarHistorico.
 * MostrarHistorico refreshes the label and the date limits with signals blocked, then calls
 * RangoCambiado, which binary-searches sorteos_ (kept in date order) to set desde_ and hasta_. It
 * also recomputes the statistics and clears any earlier check. A check runs on trabajo_; Bloquear
 * disables the controls until its terminado signal re-enables them and shows the result.
 */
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
#include "nucleo/TextoMotivo.h"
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

// Chooses the text by language: idioma 1 gives the Spanish argument, and any other value gives the
// English one.
QString frmHistoricoSorteos::T(const char16_t* es, const char16_t* en) const
{
    return QString::fromUtf16(contexto_.idioma == 1 ? es : en);
}

// Label for the "final bets" source, with the count formatted by FormatoCuenta.
QString frmHistoricoSorteos::TextoOrigenFinales(int32_t apuestas) const
{
    return T(u"Apuestas finales de la ventana principal (%1)", u"Final bets of the main window (%1)").arg(FormatoCuenta(apuestas));
}

QString frmHistoricoSorteos::PedirFichero(bool guardar, const QString& titulo, const QString& filtro, TipoFichero tipo,
                                          const QString& nombre)
{
    // The shared dialog is set up first (filter, title, suggested name, folder type), then asked
    // either to save, with ".txt" under ModoExtension::Cambiar, or to open. An empty string means
    // the player cancelled.
    PrepararDialogo(this, filtro, titulo, nombre, tipo);
    return guardar ? PedirFicheroGuardar(contexto_.idioma, QStringLiteral(".txt"), ModoExtension::Cambiar)
                   : AbrirFicheroDialogo();
}

// trabajo_ is parented to the window, so Qt deletes it with the window.
frmHistoricoSorteos::frmHistoricoSorteos(Contexto contexto, QWidget* padre)
    : QDialog(padre), contexto_(std::move(contexto)), trabajo_(new TrabajoLargo(this))
{
    setObjectName(QStringLiteral("frmHistoricoSorteos"));
    setWindowTitle(T(u"Histórico de sorteos", u"Draw history"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The history and its range.
    auto* fraHistorico = new QGroupBox(T(u"Sorteos", u"Draws"), this);
    fraHistorico->setObjectName(QStringLiteral("fraHistorico"));
    lblSorteos_ = new QLabel(fraHistorico);
    lblSorteos_->setObjectName(QStringLiteral("lblSorteos"));
    QFont negrita = lblSorteos_->font();
    negrita.setBold(true);
    lblSorteos_->setFont(negrita);
    // Each date edit calls RangoCambiado on every change, so code that sets dates itself must
    // block its signals, as MostrarHistorico does.
    auto fecha = [&](const char* nombre) {
        auto* d = new QDateEdit(fraHistorico);
        d->setObjectName(QString::fromLatin1(nombre));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        connect(d, &QDateEdit::dateChanged, this, &frmHistoricoSorteos::RangoCambiado);
        return d;
    };
    dtpDesde_ = fecha("dtpDesde");
    dtpHasta_ = fecha("dtpHasta");
    auto* lblTitDesde = new QLabel(T(u"Desde :", u"From :"), fraHistorico);
    lblTitDesde->setObjectName(QStringLiteral("lblTitDesde"));
    auto* lblTitHasta = new QLabel(T(u"Hasta :", u"To :"), fraHistorico);
    lblTitHasta->setObjectName(QStringLiteral("lblTitHasta"));
    lblSorteosRango_ = new QLabel(fraHistorico);
    lblSorteosRango_->setObjectName(QStringLiteral("lblSorteosRango"));
    cmdCargarSorteos_ = new QPushButton(T(u"Cargar fichero ...", u"Load file ..."), fraHistorico);
    cmdCargarSorteos_->setObjectName(QStringLiteral("cmdCargarSorteos"));
    cmdCargarSorteos_->setToolTip(T(u"Cargar un fichero de sorteos más reciente", u"Load a newer file of draws"));
    cmdAnadirSorteo_ = new QPushButton(T(u"Añadir sorteo ...", u"Add draw ..."), fraHistorico);
    cmdAnadirSorteo_->setObjectName(QStringLiteral("cmdAnadirSorteo"));
    cmdAnadirSorteo_->setToolTip(T(u"Añadir a mano un sorteo (fecha, 5 números y 2 estrellas)",
                                   u"Add a draw by hand (date, 5 numbers and 2 stars)"));
    cmdDeshacerCarga_ = new QPushButton(T(u"Deshacer carga", u"Undo load"), fraHistorico);
    cmdDeshacerCarga_->setObjectName(QStringLiteral("cmdDeshacerCarga"));
    cmdDeshacerCarga_->setToolTip(T(u"Recupera el histórico que había antes de cargar el último fichero",
                                    u"Brings back the history as it was before the last file was loaded"));
    // The totals label spans columns 0 to 4 of row 0. Stretching column 4 gives the spare width to
    // the range count label.
    auto* rejilla = new QGridLayout(fraHistorico);
    rejilla->addWidget(lblSorteos_, 0, 0, 1, 5);
    rejilla->addWidget(cmdCargarSorteos_, 0, 5);
    rejilla->addWidget(cmdAnadirSorteo_, 0, 6);
    rejilla->addWidget(cmdDeshacerCarga_, 1, 5);
    rejilla->addWidget(lblTitDesde, 1, 0);
    rejilla->addWidget(dtpDesde_, 1, 1);
    rejilla->addWidget(lblTitHasta, 1, 2);
    rejilla->addWidget(dtpHasta_, 1, 3);
    rejilla->addWidget(lblSorteosRango_, 1, 4);
    rejilla->setColumnStretch(4, 1);

    // The tabs are built before CargarHistorico runs at the end of the constructor. That path ends
    // in MostrarFrecuencias and MostrarResultado, which fill the tables these builders create.
    tabHistorico_ = new QTabWidget(this);
    tabHistorico_->setObjectName(QStringLiteral("tabHistorico"));
    tabHistorico_->addTab(ConstruirComprobar(), T(u"Comprobar apuestas", u"Check bets"));
    tabHistorico_->addTab(ConstruirFrecuencias(), T(u"Frecuencias", u"Frequencies"));

    cmdVolver_ = new QPushButton(T(u"&Volver", u"&Back"), this);
    cmdVolver_->setObjectName(QStringLiteral("cmdVolver"));
    // Not auto-default, so pressing Enter in the dialog does not press Back and close it.
    cmdVolver_->setAutoDefault(false);
    connect(cmdVolver_, &QPushButton::clicked, this, &QDialog::accept);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(fraHistorico);
    principal->addWidget(tabHistorico_, 1);
    principal->addWidget(cmdVolver_, 0, Qt::AlignRight);

    connect(cmdCargarSorteos_, &QPushButton::clicked, this, &frmHistoricoSorteos::CargarFicheroSorteos);
    connect(cmdAnadirSorteo_, &QPushButton::clicked, this, &frmHistoricoSorteos::AnadirSorteoAMano);
    connect(cmdDeshacerCarga_, &QPushButton::clicked, this, &frmHistoricoSorteos::DeshacerCarga);
    // Runs once the job ends, whether it finished, was stopped or failed. The controls are
    // unlocked first. Any error is translated into the window's language. MostrarResultado then
    // shows whatever the job stored in resultado_, or the placeholders if it stored nothing.
    connect(trabajo_, &TrabajoLargo::terminado, this, [this](const QString& error) {
        Bloquear(false);
        if (!error.isEmpty()) CajaMensaje::Error(this, QStringLiteral("ERROR: ") + MotivoEnIdioma(error, contexto_.idioma));
        MostrarResultado();
        emit comprobacionTerminada();
    });

    QuitarMenuCerrar(this);
    resize(860, 640);
    CargarHistorico();
}

frmHistoricoSorteos::~frmHistoricoSorteos() = default;

// True while trabajo_ runs a job.
bool frmHistoricoSorteos::Comprobando() const { return trabajo_->EnMarcha(); }

void frmHistoricoSorteos::closeEvent(QCloseEvent* evento)
{
    // The close is refused during a check, because the job still writes its result into this
    // window.
    if (Comprobando()) evento->ignore();
    else QDialog::closeEvent(evento);
}

// --- The history ------------------------------------------------------------------

void frmHistoricoSorteos::CargarHistorico()
{
    // A failed read is reported, but sorteos_ still takes whatever the read returned.
    const LecturaSorteos lectura = LeerSorteosPrograma(contexto_.carpetaPrograma, contexto_.idioma);
    if (!lectura.Correcta()) CajaMensaje::Error(this, lectura.error);
    sorteos_ = lectura.sorteos;
    MostrarHistorico();
}

void frmHistoricoSorteos::MostrarHistorico()
{
    // The label uses front() and back() as the first and last dates, which relies on sorteos_
    // being in date order.
    const bool hay = !sorteos_.empty();
    lblSorteos_->setText(hay ? T(u"%1 sorteos, del %2 al %3", u"%1 draws, from %2 to %3")
                                   .arg(FormatoCuenta(static_cast<double>(sorteos_.size())),
                                        TextoFechaCorta(sorteos_.front().fecha, contexto_.idioma),
                                        TextoFechaCorta(sorteos_.back().fecha, contexto_.idioma))
                             : T(u"No hay sorteos cargados", u"No draws loaded"));
    // setDateRange may move the current date into the new limits. The blockers stop each such move
    // from calling RangoCambiado, which runs once at the end instead.
    for (QDateEdit* d : {dtpDesde_, dtpHasta_}) {
        const QSignalBlocker bloqueo(d);
        d->setEnabled(hay);
        if (!hay) continue;
        d->setDateRange(Fecha(sorteos_.front().fecha), Fecha(sorteos_.back().fecha));
    }
    // A new history always starts with the whole of it selected.
    if (hay) {
        const QSignalBlocker b1(dtpDesde_), b2(dtpHasta_);
        dtpDesde_->setDate(Fecha(sorteos_.front().fecha));
        dtpHasta_->setDate(Fecha(sorteos_.back().fecha));
    }
    // Undo is offered only when no check runs and an earlier copy of the history exists in the
    // program folder.
    cmdDeshacerCarga_->setEnabled(!Comprobando() && HaySorteosAnteriores(contexto_.carpetaPrograma));
    RangoCambiado();
}

void frmHistoricoSorteos::RangoCambiado()
{
    // desde_ greater than hasta_ marks an empty range; it stays that way unless the search below
    // finds draws.
    desde_ = 1;
    hasta_ = 0;
    if (!sorteos_.empty()) {
        const int32_t a = DeFecha(dtpDesde_->date()), b = DeFecha(dtpHasta_->date());
        // primero is the first draw on or after the From date, and fin is just past the last draw
        // on or before the To date. For dates 10, 20, 30 with From 15 and To 30, primero is 1 and
        // fin is 3, giving desde_ 1 and hasta_ 2. If From is after To, primero is not before fin
        // and the range stays empty.
        const auto primero = std::lower_bound(sorteos_.begin(), sorteos_.end(), a,
                                              [](const SorteoHistorico& s, int32_t f) { return s.fecha < f; });
        const auto fin = std::upper_bound(sorteos_.begin(), sorteos_.end(), b,
                                          [](int32_t f, const SorteoHistorico& s) { return f < s.fecha; });
        if (primero < fin) {
            desde_ = static_cast<std::size_t>(primero - sorteos_.begin());
            hasta_ = static_cast<std::size_t>(fin - sorteos_.begin()) - 1;
        }
    }
    // The number of draws in the range, or 0 when it is empty; with 1 and 2 it is 2.
    const std::size_t n = desde_ <= hasta_ ? hasta_ - desde_ + 1 : 0;
    lblSorteosRango_->setText(T(u"%1 sorteos en el intervalo", u"%1 draws in the range").arg(FormatoCuenta(static_cast<double>(n))));
    // The statistics are recomputed even for an empty range, and CalcularEstadistica receives the
    // desde_ > hasta_ marker as is.
    estadistica_ = CalcularEstadistica(sorteos_, desde_, hasta_);
    MostrarFrecuencias();
    // A check belongs to the range it ran on.
    resultado_.reset();
    MostrarResultado();
}

void frmHistoricoSorteos::Bloquear(bool bloqueada)
{
    // One switch for the controls a check must not change mid-run: the range, loading, adding,
    // Back, the file source and the Check button itself.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdComprobar_, cmdVolver_, cmdCargarSorteos_, cmdAnadirSorteo_, dtpDesde_,
                                                       dtpHasta_, optOrigen_[1]})
        w->setEnabled(!bloqueada);
    // The final-bets source is usable only when the main window passed a matrix and a positive
    // count.
    optOrigen_[0]->setEnabled(!bloqueada && contexto_.apuestasFinales && contexto_.numApuestasFinales > 0);
    lblComprobando_->setVisible(bloqueada);
    // Refreshes the file field and browse button, which depend on both the source and the running
    // state.
    OrigenCambiado();
    cmdDeshacerCarga_->setEnabled(!bloqueada && HaySorteosAnteriores(contexto_.carpetaPrograma));
    // On unlock, the dates are only enabled again if there is a history. This overrides the
    // blanket enable above.
    if (!bloqueada) {
        dtpDesde_->setEnabled(!sorteos_.empty());
        dtpHasta_->setEnabled(!sorteos_.empty());
    }
}
