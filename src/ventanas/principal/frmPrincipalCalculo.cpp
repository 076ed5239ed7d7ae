// The calculation as the user runs it: the checks and their messages, the
// locked window with its waiting panel, the engine on a worker thread, the
// counts as they become known, and the process window of a reduction.

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>

#include "motor/EstadoTrabajo.h"
#include "motor/reduccion/reduccion.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "motor/filtros/modFiltros.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/ControlesPendientes.h"
#include "ventanas/comun/Formatos.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/principal/frmPrincipalTextos.h"
#include "ventanas/principal/frmVentanaProceso.h"

namespace {

// A box's whole number, or nothing when it is empty or not a number.
std::optional<int64_t> Entero(const QLineEdit* caja)
{
    // Surrounding spaces are trimmed first, so " 12 " gives 12. An empty box, "12a" or text too
    // large for a 64-bit integer gives no value rather than zero.
    const QString t = caja->text().trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// The controls a calculation locks, besides the grids and the filter list.
constexpr const char* kBloqueados[] = {
    "imgCalcular", "imgGarantias", "imgEscrutador", "imgAnalisis", "imgSistemasPropios", "imgImprimir",
    "imgEspana", "imgInglaterra", "imgAyuda", "imgINICombinacion", "imgININumeros", "imgINIEstrellas",
    "imgALLNumeros", "imgALLEstrellas", "cmdAlazar", "cmdGeneradorApuestas", "cboNumeros", "cmdAlazarEstrellas",
    "cboEstrellas", "cmdVerInformeEliminadas", "cmdVerResumenFiltros", "imgDesactivarFiltros",
    "picOpcionesReduccion", "picApuestas", "picOptionButton", "cmdAbrirBASE", "cmdGuardarBASE", "txtFicheroBASE",
    "cmdDesdeFichero", "txtFicheroASCII",
};
// A whole top-level menu is disabled through its menuAction, so none of its entries can be reached
// while the window is locked. Names not found are skipped.
constexpr const char* kMenus[] = {"menuArchivo", "menuDesarrollos", "menuUtilidades", "menuAyuda"};

// The waiting panel's bar and the count under it: `hecho` of `total` bets, or,
// for a step that has no measure (total 0), a busy bar and no count.
void MostrarAvance(QWidget* panel, int64_t hecho, int64_t total, int idioma)
{
    // Both controls are looked up by name inside the panel. The bar is used without a null check
    // and must exist; the count label may be missing.
    auto* barra = panel->findChild<QProgressBar*>(QStringLiteral("lblProgressBar"));
    auto* cuenta = panel->findChild<QLabel*>(QStringLiteral("lblAvanceProgreso"));
    if (total <= 0) {
        // A range of 0..0 makes QProgressBar show a busy indicator instead of a percentage.
        barra->setRange(0, 0);
        if (cuenta) cuenta->clear();
        return;
    }
    barra->setRange(0, 100);
    // The multiplication is done in 64 bits before dividing, so 250 of 1000 gives 25. The clamp
    // keeps the bar within 0..100 if `hecho` is negative or passes `total`.
    barra->setValue(static_cast<int>(std::clamp<int64_t>(hecho * 100 / total, 0, 100)));
    if (cuenta) cuenta->setText(TextoAvanceApuestas(hecho, total, idioma));
}

}  // namespace

OpcionesCalculo frmPrincipal::LeerOpciones() const
{
    // A snapshot of the controls, taken once when a calculation starts. Later edits on screen do
    // not reach the running work.
    OpcionesCalculo o;
    o.numeros = NumerosMarcadosEnRejilla();
    o.estrellas = EstrellasMarcadasEnRejilla();
    // optBase_[1] is the "Desde fichero" source. optTipo_[0] selects the target by number of bets;
    // otherwise it is the percentage.
    o.desdeFichero = optBase_[1]->isChecked();
    for (int k = 0; k < 12; ++k) o.activos[static_cast<std::size_t>(k)] = chkFiltros_[k]->isChecked();
    o.tipoReduccion = cboTipoReduccion_->currentIndex();
    o.metodo = cboMetodo_->currentIndex();
    o.tratamientoEstrellas = cboTipoReduccionEstrellas_->currentIndex();
    o.modoNumero = optTipo_[0]->isChecked();
    o.numApuestas = Entero(txtNUApuestas_);
    o.porcentaje = Entero(txtPorcentaje_);
    o.exactas = chkApuestasExactas_->isChecked();
    o.ciclosActivos = chkActivarCiclos_->isChecked();
    o.aleatorio = chkAleatorio_->isChecked();
    return o;
}

void frmPrincipal::BloquearVentana()
{
    // AlTerminarCalculo checks bloqueada_, so it unlocks only a window that is actually locked.
    bloqueada_ = true;
    for (const char* nombre : kMenus)
        if (auto* menu = findChild<QMenu*>(QString::fromLatin1(nombre))) menu->menuAction()->setEnabled(false);
    for (const char* nombre : kBloqueados)
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(nombre))) w->setEnabled(false);
    for (QWidget* w : lblNumero_) w->setEnabled(false);
    for (QWidget* w : lblEstrella_) w->setEnabled(false);
    for (QWidget* w : imgINIFila_) w->setEnabled(false);
    for (QWidget* w : imgINIColumna_) w->setEnabled(false);
    for (QWidget* w : chkFiltros_) w->setEnabled(false);
    for (QWidget* w : lblFiltro_) w->setEnabled(false);
}

void frmPrincipal::DesbloquearVentana()
{
    bloqueada_ = false;
    for (const char* nombre : kMenus)
        if (auto* menu = findChild<QMenu*>(QString::fromLatin1(nombre))) menu->menuAction()->setEnabled(true);
    for (const char* nombre : kBloqueados)
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(nombre))) Habilitar(w, true);
    // In file mode the grids, the row and column buttons, and the random and count controls stay
    // disabled after unlocking, because the marks come from the file.
    const bool marcas = !optBase_[1]->isChecked();   // the bets of a file fix the marks
    for (QWidget* w : lblNumero_) w->setEnabled(marcas);
    for (QWidget* w : lblEstrella_) w->setEnabled(marcas);
    for (QWidget* w : imgINIFila_) w->setEnabled(marcas);
    for (QWidget* w : imgINIColumna_) w->setEnabled(marcas);
    for (const char* nombre : {"cmdAlazar", "cboNumeros", "cmdAlazarEstrellas", "cboEstrellas"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(nombre))) Habilitar(w, marcas);
    for (QWidget* w : chkFiltros_) w->setEnabled(true);
    for (QWidget* w : lblFiltro_) w->setEnabled(true);
}

void frmPrincipal::CalcularCombinacion()
{
    // A second start is refused while either the flag or the worker says a run is in progress.
    if (calculando_ || trabajo_->EnMarcha()) return;
    const int idioma = estado_.Idioma;
    // At least 5 numbers and 2 stars are needed. Otherwise message 9 or 11 is shown and nothing
    // changes.
    if (ContarNumerosMarcados() < 5) {
        CajaMensaje::Aviso(this, Mensaje(9, idioma));
        return;
    }
    if (ContarEstrellasMarcadas() < 2) {
        CajaMensaje::Aviso(this, Mensaje(11, idioma));
        return;
    }
    // When filter index 10 is on and PrimerGrupoSinApuestas returns a nonzero group, the user is
    // warned and the box is unchecked. LeerOpciones runs later and reads that box, so this run
    // goes on without the filter.
    if (chkFiltros_[10]->isChecked()) {
        if (const int grupo = PrimerGrupoSinApuestas(config_); grupo != 0) {
            CajaMensaje::Aviso(this, TextoAvisoGrupoSinApuestas(grupo, idioma));
            chkFiltros_[10]->setChecked(false);
        }
    }

    // The flag is set before anything else, so the window refuses to close from here on.
    calculando_ = true;
    estado_.BaseGuardada = false;
    // With the marks as the source, the initial count is shown at once.
    if (optBase_[0]->isChecked()) MostrarApuestasIniciales();
    BloquearVentana();
    // Every eliminated count reads "-" until the filters report.
    for (QLabel* l : lblNumeroELiminadas_) l->setText(QStringLiteral("-"));
    lbltituloProgress_->setText(TextoAnalizando(idioma));
    MostrarAvance(picVentanaEspera_, 0, 0, idioma);   // busy until the first report
    picFondoProgressBar_->show();
    picVentanaEspera_->show();
    ColocarEspera();
    // The timer runs while the waiting panel shows. It is stopped when the reduction starts or the
    // calculation ends.
    Timer1_->start();

    enCurso_ = LeerOpciones();
    condicionadasEnCurso_ = 0;
    condicionado_ = false;
    // Each run gets a new report and a new cycle counter. The worker holds its own shared_ptr
    // copies, so both stay valid even after the members are replaced.
    informe_ = std::make_shared<InformeCalculo>();
    ciclos_ = std::make_shared<std::atomic<int32_t>>(0);

    // Every callback runs on the worker thread: it copies what it needs and
    // hands it to the window's thread.
    TrabajoLargo* t = trabajo_;
    EventosCalculo eventos;
    eventos.progreso = t->Callback();
    // Only the eliminated counts per filter are copied into the posted lambda, by value. The state
    // itself is not touched from the window thread here.
    eventos.condicionado = [this, t](const EstadoTrabajo& e, int32_t m) {
        const std::array<int32_t, 12> eliminadas = e.EliminadasPorFiltro;
        t->EnHiloVentana([this, m, eliminadas] { AlCondicionar(m, eliminadas); });
    };
    eventos.inicioReduccion = [this, t](const OpcionesReduccion&) { t->EnHiloVentana([this] { AlIniciarReduccion(); }); };
    eventos.reduccion.progreso = t->Callback();
    // The published matrix is dropped; only its count and cycle reach the window.
    eventos.reduccion.publicado = [this, t](int32_t cuenta, int32_t ciclo, const MatrizBytes&) {
        t->EnHiloVentana([this, cuenta, ciclo] { AlPublicar(cuenta, ciclo); });
    };
    auto ciclos = ciclos_;
    // This counter is stored atomically without posting to the window thread; AlProgresar reads
    // it. Returning false once a stop is requested tells the engine to end the reduction.
    eventos.reduccion.cicloTerminado = [t, ciclos](int32_t terminados) {
        ciclos->store(terminados, std::memory_order_relaxed);
        t->Novedad();
        return !t->DetencionPedida();
    };
    eventos.reduccion.inicioAjuste = [this, t] {
        t->EnHiloVentana([this] {
            // By the time this runs on the window thread, the process window may already be gone,
            // hence the check.
            if (ventanaProceso_) ventanaProceso_->IniciarAjuste();
        });
    };
    eventos.finReduccion = [this, t](const ResultadoReduccion& r) {
        const int32_t terminados = r.ciclos;
        t->EnHiloVentana([this, terminados] { AlTerminarReduccion(terminados); });
    };

    auto informe = informe_;
    EstadoTrabajo& estado = estado_;
    const ConfiguracionFiltros& config = config_;
    Aleatorio& aleatorio = aleatorioCalculo_;
    const OpcionesCalculo opciones = enCurso_;
    // The state, the filter configuration and the random source are captured by reference. They
    // must stay alive, and stay unchanged by the window, until the work ends. The options and the
    // report are captured by value.
    trabajo_->Iniciar([informe, &estado, &config, &aleatorio, opciones, eventos] {
        *informe = ::CalcularCombinacion(estado, config, opciones, eventos, aleatorio);
    });
}

void frmPrincipal::AlCondicionar(int32_t condicionadas, const std::array<int32_t, 12>& eliminadas)
{
    condicionadasEnCurso_ = condicionadas;
    condicionado_ = true;   // a figure of the filters delivered late no longer shows
    MostrarCuenta(txtApuestasCondicionadas_, condicionadas);
    MostrarTotales();
    // The window stays locked until the calculation ends: the worker still
    // cuts or reduces and gives the stars, and the marks must not change
    // meanwhile. The waiting panel stays, with a busy bar, until the process
    // window of a reduction takes over or the calculation ends.
    lbltituloProgress_->setText(TextoAnalizando(estado_.Idioma));
    MostrarAvance(picVentanaEspera_, 0, 0, estado_.Idioma);
    // Only filters active in this run get a count; inactive ones keep "-".
    for (int k = 0; k < 12; ++k)
        if (enCurso_.activos[static_cast<std::size_t>(k)]) lblNumeroELiminadas_[k]->setText(FormatoCuenta(eliminadas[static_cast<std::size_t>(k)]));
}

void frmPrincipal::NormalizarCajasObjetivo(bool reduccion)
{
    // The boxes are rewritten with the normalized values the run started with, not their current
    // text. A reduction normalizes both boxes; a cut normalizes only the box of its mode.
    if (reduccion) {
        txtPorcentaje_->setText(QString::number(NormalizarPorcentajeReduccion(enCurso_.porcentaje)));
        txtNUApuestas_->setText(QString::number(NormalizarNumeroReduccion(enCurso_.numApuestas)));
    } else if (enCurso_.modoNumero) {
        txtNUApuestas_->setText(QString::number(NormalizarNumeroCorte(enCurso_.numApuestas)));
    } else {
        txtPorcentaje_->setText(QString::number(NormalizarPorcentajeCorte(enCurso_.porcentaje)));
    }
}

void frmPrincipal::AlIniciarReduccion()
{
    // From here the process window replaces the waiting panel.
    Timer1_->stop();
    picVentanaEspera_->hide();
    NormalizarCajasObjetivo(true);
    MostrarCuenta(txtApuestasReducidas_, 0);
    const double multiplicador = MultiplicadorEstrellas(enCurso_.desdeFichero, static_cast<int>(enCurso_.estrellas.size()),
                                                        enCurso_.tratamientoEstrellas);
    ventanaProceso_ = new frmVentanaProceso(estado_.Idioma, estado_.PrecioApuesta, multiplicador, enCurso_.ciclosActivos,
                                            cboTipoReduccion_->currentText(),
                                            cboMetodo_->currentText(), condicionadasEnCurso_, this);
    if (enCurso_.metodo == 2) ventanaProceso_->BuscarHastaDetener();   // "Profundo" runs until stopped
    // The process window's stop request goes straight to the worker's Detener.
    connect(ventanaProceso_, &frmVentanaProceso::detencionPedida, trabajo_, &TrabajoLargo::Detener);
    ventanaProceso_->show();
}

void frmPrincipal::AlPublicar(int32_t cuenta, int32_t ciclo)
{
    if (ventanaProceso_) ventanaProceso_->Publicar(cuenta, ciclo, enCurso_.tipoReduccion == 3);
    MostrarCuenta(txtApuestasReducidas_, cuenta);
    MostrarTotales();   // the total with stars and its price follow each better cover
}

void frmPrincipal::AlTerminarReduccion(int32_t ciclos)
{
    // This can be reached twice, from the reduction's end event and from AlTerminarCalculo.
    // Clearing the pointer makes the second call a no-op. deleteLater defers deletion to the event
    // loop.
    if (!ventanaProceso_) return;
    ventanaProceso_->MostrarCiclos(ciclos);
    ventanaProceso_->Terminar();
    ventanaProceso_->deleteLater();
    ventanaProceso_ = nullptr;
}

void frmPrincipal::AlProgresar(const Progreso& progreso)
{
    const bool desarrollo = progreso.fase == FaseProgreso::Desarrollo, filtro = progreso.fase == FaseProgreso::Filtro;
    // The waiting panel follows only the development and filter phases, and only until the filters
    // have reported. Later reports leave its busy bar as it is.
    if (picVentanaEspera_->isVisible() && calculando_ && !condicionado_ && (desarrollo || filtro)) {
        lbltituloProgress_->setText(filtro ? TextoProgresoFiltro(progreso.filtro, estado_.Idioma)
                                           : TextoAnalizando(estado_.Idioma));
        MostrarAvance(picVentanaEspera_, progreso.hecho, progreso.total, estado_.Idioma);
    }
    if (ventanaProceso_) {
        // A negative percentage carries no measure and is skipped. The cycle count is read from
        // the shared atomic on every progress report.
        if (progreso.porcentaje >= 0) ventanaProceso_->MostrarProgreso(progreso.porcentaje);
        if (ciclos_) ventanaProceso_->MostrarCiclos(ciclos_->load(std::memory_order_relaxed));
    }
}

void frmPrincipal::AlTerminarCalculo(const QString& error)
{
    Timer1_->stop();
    picVentanaEspera_->hide();
    // When the reduction's own end event has not closed the process window, it is closed here with
    // the last stored cycle count.
    if (ventanaProceso_) AlTerminarReduccion(ciclos_ ? ciclos_->load() : 0);
    if (bloqueada_) DesbloquearVentana();
    const int idioma = estado_.Idioma;

    if (!error.isEmpty()) {
        // Whatever the work left half-built goes; the counts say that nothing came out.
        estado_.ApuestasDesarrolladas.Liberar();
        // Swapping with an empty vector frees the buffer itself, not only its contents.
        std::vector<uint8_t>().swap(estado_.ApuestasEliminadas);
        LiberarReduccion(estado_);
        estado_.ApuestasReducidas = MatrizBytes(7);
        estado_.NumApuestasReducidas = 0;
        for (QLineEdit* caja : {txtApuestasCondicionadas_, txtApuestasReducidas_}) {
            caja->setText(QStringLiteral("0"));
            caja->setToolTip(QString());
        }
        calculando_ = false;
        MostrarTotales();
        CajaMensaje::Error(this, QStringLiteral("ERROR: ") + MotivoEnIdioma(error, estado_.Idioma));
        // calculoTerminado is emitted on each way out, after calculando_ is cleared.
        emit calculoTerminado();
        return;
    }

    const InformeCalculo informe = *informe_;
    calculando_ = false;
    switch (informe.resultado) {
    case ResultadoCalculo::SinCondicionadas:
        MostrarTotales();
        CajaMensaje::Error(this, Mensaje(12, idioma));
        break;
    case ResultadoCalculo::ExactasExcedidas:
        CajaMensaje::Error(this, TextoErrorExactas(idioma));
        txtNUApuestas_->setFocus();
        break;
    case ResultadoCalculo::Correcto:
        // Only type 0 normalizes its box here; a reduction already did so in AlIniciarReduccion.
        if (enCurso_.tipoReduccion == 0) NormalizarCajasObjetivo(false);
        MostrarCuenta(txtApuestasReducidas_, informe.reducidas);
        MostrarTotales();
        break;
    // These end with no message and the counts left as they were.
    case ResultadoCalculo::FaltanNumeros:
    case ResultadoCalculo::FaltanEstrellas:
    case ResultadoCalculo::Detenido:
        break;
    }
    emit calculoTerminado();
}

void frmPrincipal::ColorEspera()
{
    QPalette paleta = lbltituloProgress_->palette();
    auto* azar = QRandomGenerator::global();
    // bounded(256) gives 0..255 per channel, so each call paints the title in a new random colour.
    paleta.setColor(QPalette::WindowText, QColor(azar->bounded(256), azar->bounded(256), azar->bounded(256)));
    lbltituloProgress_->setPalette(paleta);
}
