// The main window's file commands: the base (new, open, save), the origin of
// the bets ("Desde cero ..." / "Desde fichero") with the import of a bet
// file, and the save and view commands of the final bets.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

#include "motor/EstadoTrabajo.h"
#include "motor/calculo.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "ventanas/ficheros/frmGuardandoApuestas.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/ficheros/modXML.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/informes/FicheroInforme.h"
#include "nucleo/informes/ListadoApuestas.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/ControlesPendientes.h"
#include "ventanas/comun/Formatos.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/principal/frmPrincipalTextos.h"

namespace {

// T returns the Spanish text when idioma is 1 and the English text for any other value, so an
// unknown language code falls back to English; QString::fromUtf16 reads the chosen literal up to
// its terminating zero.
QString T(int idioma, const char16_t* es, const char16_t* en) { return QString::fromUtf16(idioma == 1 ? es : en); }

// The filter is written as description|pattern pairs, each pair closed by '|': one pair for XML
// bases and one catch-all pair, in the chosen language.
QString FiltroBase(int idioma)
{
    return T(idioma, u"Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|", u"Base File (*.XML)|*.XML|All Files (*.*)|*.*|");
}

// Bets shown at most in the viewer; the file holds them all.
constexpr size_t kMaxLineasVisor = 100000;

}  // namespace

// The state of the file commands that outlives one event.
struct frmPrincipal::EstadoFicheros {
    // False means the mode "Desde cero ...", true means "Desde fichero". Only CambiarOrigen
    // changes it, after any confirmation, and AbrirBase passes it to ::AbrirBase so the base is
    // read for the mode in force.
    bool desdeFichero = false;   // the origin mode in force
    // Tells the single terminado handler which worker step just ended: Leyendo routes to
    // ImportacionLeida and any other value to RepetidasQuitadas; progress is shown only while
    // Leyendo. Every end of an import sets it back to Ninguna: TerminarImportacion, the
    // refused-stars path of ImportacionLeida and FallarImportacion.
    enum class Etapa { Ninguna, Leyendo, QuitandoRepetidas } etapa = Etapa::Ninguna;
    // Written by the worker, read by the window once the work has returned.
    ResultadoImportacion lectura;
    // Filled by the second worker step from lectura.tabla; RepetidasQuitadas moves its bets into
    // estado_.ApuestasFichero and then resets it, as FallarImportacion also does.
    ApuestasSinRepetidas sinRepetidas;
};

// Must run before any file command is used, since every handler below dereferences ficheros_ and
// trabajoImportacion_, both created here.
void frmPrincipal::ConectarFicheros()
{
    // Held through a shared_ptr so each worker lambda captures a copy of the pointer (f) instead
    // of this, and writes its result into the same state the window reads once terminado arrives.
    ficheros_ = std::make_shared<EstadoFicheros>();
    // One TrabajoLargo serves both import steps, reading and removing repeats, one after the
    // other; the window is its parent.
    trabajoImportacion_ = new TrabajoLargo(this);
    connect(trabajoImportacion_, &TrabajoLargo::progreso, this, [this](const Progreso& p) {
        // Progress from the repeat-removal step is dropped here because etapa is then
        // QuitandoRepetidas; while reading, p.hecho goes into the initial bets box as a running
        // count.
        if (ficheros_->etapa == EstadoFicheros::Etapa::Leyendo) txtApuestasIniciales_->setText(FormatoCuenta(static_cast<double>(p.hecho)));
    });
    connect(trabajoImportacion_, &TrabajoLargo::terminado, this, [this](const QString& error) {
        // A non-empty error ends the import through FallarImportacion whichever step produced it;
        // an empty string means the step succeeded.
        if (!error.isEmpty()) {
            FallarImportacion(error);
        } else if (ficheros_->etapa == EstadoFicheros::Etapa::Leyendo) {
            ImportacionLeida();
        } else {
            RepetidasQuitadas();
        }
    });

    // Controls are found by their objectName as the form names them; each command reachable from a
    // menu entry and a toolbar button is connected to the same slot, so both paths behave alike.
    auto boton = [this](const char* nombre) { return findChild<QAbstractButton*>(QString::fromLatin1(nombre)); };
    auto accion = [this](const char* nombre) { return findChild<QAction*>(QString::fromLatin1(nombre)); };
    connect(accion("menuNuevaBaseXML"), &QAction::triggered, this, &frmPrincipal::NuevaBase);
    connect(boton("imgINICombinacion"), &QAbstractButton::clicked, this, &frmPrincipal::NuevaBase);
    connect(accion("menuAbrirBaseXML"), &QAction::triggered, this, &frmPrincipal::AbrirBase);
    connect(boton("cmdAbrirBASE"), &QAbstractButton::clicked, this, &frmPrincipal::AbrirBase);
    connect(accion("menuGuardarBaseXML"), &QAction::triggered, this, &frmPrincipal::GuardarBase);
    connect(boton("cmdGuardarBASE"), &QAbstractButton::clicked, this, &frmPrincipal::GuardarBase);
    connect(boton("cmdDesdeFichero"), &QAbstractButton::clicked, this, &frmPrincipal::ImportarDesdeFichero);
    connect(accion("menuGuardarASCII"), &QAction::triggered, this, &frmPrincipal::GuardarApuestasASCII);
    connect(boton("cmdGuardarReduccion"), &QAbstractButton::clicked, this, &frmPrincipal::GuardarApuestasASCII);
    connect(boton("cmdVerenBlocdeNotas"), &QAbstractButton::clicked, this, &frmPrincipal::VerApuestas);
    // Only a click of the user switches the origin; a change made by the code is not handled again.
    for (int i = 0; i < 2; ++i) connect(optBase_[i], &QRadioButton::clicked, this, [this, i] { CambiarOrigen(i); });

    // The window starts in the mode "Desde cero ...".
    MostrarOrigen(false);
}

// --- Shared pieces -------------------------------------------------------------

void frmPrincipal::ReiniciarEliminadas()
{
    // Zeroes every filter's elimination count and shows "-" in each filter's label, so counts from
    // an earlier calculation are not displayed against a new base, mode or file.
    estado_.EliminadasPorFiltro.fill(0);
    for (QLabel* l : lblNumeroELiminadas_) l->setText(QStringLiteral("-"));
}

// Snapshot of the grid and the reduction options. The bet file's full path comes from the tooltip
// of txtFicheroASCII, which holds the path while the box's text shows only the name (see
// ImportarDesdeFichero).
DatosBase frmPrincipal::LeerDatosBase() const
{
    DatosBase d;
    d.MarcarNumeros(NumerosMarcadosEnRejilla());
    d.MarcarEstrellas(EstrellasMarcadasEnRejilla());
    d.CombinacionGanadora = estado_.CombinacionGanadora;
    d.BaseASCII = findChild<QLineEdit*>(QStringLiteral("txtFicheroASCII"))->toolTip();
    // One flag per filter, 12 in all, in the order of chkFiltros_.
    for (size_t k = 0; k < 12; ++k) d.filtrosActivados[k] = chkFiltros_[k]->isChecked();
    d.tipoReduccion = cboTipoReduccion_->currentIndex();
    d.metodo = cboMetodo_->currentIndex();
    d.porcentaje = txtPorcentaje_->text();
    // The percentage type counts as active when the second type option, optTipo_[1], is checked.
    d.activarPorcentaje = optTipo_[1]->isChecked();
    d.nuApuestas = txtNUApuestas_->text();
    d.activarCiclos = chkActivarCiclos_->isChecked();
    d.aleatorio = chkAleatorio_->isChecked();
    d.estrellasReduccion = cboTipoReduccionEstrellas_->currentIndex();
    return d;
}

// Inverse of LeerDatosBase. With marcas false the grid is left untouched and the initial count is
// not recomputed; only the options are applied.
void frmPrincipal::AplicarDatosBase(const DatosBase& d, bool marcas)
{
    if (marcas) {
        // d.numeros and d.estrellas are indexed from 1, so label i shows entry i + 1:
        // lblNumero_[0] shows d.numeros[1] and lblEstrella_[11] shows d.estrellas[12].
        for (int i = 0; i < 50; ++i) lblNumero_[i]->Marcar(d.numeros[static_cast<size_t>(i + 1)]);
        for (int i = 0; i < 12; ++i) lblEstrella_[i]->Marcar(d.estrellas[static_cast<size_t>(i + 1)]);
    }
    estado_.CombinacionGanadora = d.CombinacionGanadora;
    for (size_t k = 0; k < 12; ++k) chkFiltros_[k]->setChecked(d.filtrosActivados[k]);
    cboTipoReduccion_->setCurrentIndex(d.tipoReduccion);
    cboMetodo_->setCurrentIndex(d.metodo);
    txtPorcentaje_->setText(d.porcentaje);
    // Exactly one type option is checked from the flag, and OptTipoPulsado runs right after so it
    // sees the restored choice.
    optTipo_[d.activarPorcentaje ? 1 : 0]->setChecked(true);
    OptTipoPulsado();
    txtNUApuestas_->setText(d.nuApuestas);
    chkActivarCiclos_->setChecked(d.activarCiclos);
    chkAleatorio_->setChecked(d.aleatorio);
    cboTipoReduccionEstrellas_->setCurrentIndex(d.estrellasReduccion);
    // The initial count depends on the marks, so it is recomputed only when the marks were
    // applied.
    if (marcas) MostrarApuestasIniciales();
}

// --- The base --------------------------------------------------------------------

void frmPrincipal::NuevaBase()
{
    const int idioma = estado_.Idioma;
    // An unsaved base asks first; a refusal leaves the window exactly as it was.
    if (!estado_.BaseGuardada && !CajaMensaje::Pregunta(this, Mensaje(58, idioma))) return;
    MarcarNumeros(false);
    MarcarEstrellas(false);
    InicializarFiltros(config_);
    auto* base = findChild<QLineEdit*>(QStringLiteral("txtFicheroBASE"));
    // The name box shows kBaseSinGuardar and its tooltip is cleared, so no path is kept for the
    // new base.
    base->setText(QString::fromLatin1(kBaseSinGuardar));
    base->setToolTip(QString());
    auto* ascii = findChild<QLineEdit*>(QStringLiteral("txtFicheroASCII"));
    ascii->clear();
    ascii->setToolTip(QString());
    ReiniciarEliminadas();
    // InicializarFiltros resets config_; unchecking every box here makes the window agree with
    // that reset.
    for (QCheckBox* chk : chkFiltros_) chk->setChecked(false);
    MostrarApuestasIniciales();
    // A fresh base has nothing to lose, so the next new or open does not ask.
    estado_.BaseGuardada = true;
}

void frmPrincipal::AbrirBase()
{
    const int idioma = estado_.Idioma;
    if (!estado_.BaseGuardada && !CajaMensaje::Pregunta(this, Mensaje(10, idioma))) return;
    PrepararDialogo(this, FiltroBase(idioma), T(idioma, u"Abrir una BASE de TORVESAPLUS en XML", u"Open XML file"), {},
                    TipoFichero::Bases);
    const QString ruta = AbrirFicheroDialogo();
    // An empty path means the dialog was cancelled; nothing has changed yet at this point.
    if (ruta.isEmpty()) return;

    // The name shows even when the file then proves unreadable.
    auto* base = findChild<QLineEdit*>(QStringLiteral("txtFicheroBASE"));
    base->setText(NombreDeRuta(ruta));
    base->setToolTip(ruta);
    ReiniciarEliminadas();

    // d starts from the window's current values, so whatever ::AbrirBase does not overwrite keeps
    // the window's value when applied.
    DatosBase d = LeerDatosBase();
    const ResultadoAbrirBase r = ::AbrirBase(ruta, d, config_, ficheros_->desdeFichero, idioma);
    // The grid marks are applied only when the file's combination was read (r.combinacionLeida);
    // the options are applied in either case.
    AplicarDatosBase(d, r.combinacionLeida);
    // Errors and the warning come after the values are applied, and the base still counts as
    // saved, so an open with errors keeps what was read.
    if (!r.ErroresBase.isEmpty()) CajaMensaje::Error(this, TextoErroresBase(r.ErroresBase, idioma));
    if (r.BaseDesdeASCII) CajaMensaje::Aviso(this, TextoAvisoBaseASCII(r.rutaASCII, idioma));
    estado_.BaseGuardada = true;
}

void frmPrincipal::GuardarBase()
{
    const int idioma = estado_.Idioma;
    auto* base = findChild<QLineEdit*>(QStringLiteral("txtFicheroBASE"));
    // The dialog proposes the shown name, or kBaseSinGuardar when the box is empty.
    const QString propuesto = base->text().isEmpty() ? QString::fromLatin1(kBaseSinGuardar) : base->text();
    PrepararDialogo(this, FiltroBase(idioma), T(idioma, u"Guardar una BASE de TORVESAPLUS en XML", u"Save XML file"),
                    propuesto, TipoFichero::Bases);
    const QString ruta = PedirFicheroGuardar(idioma, QStringLiteral(".xml"), ModoExtension::Cambiar);
    if (ruta.isEmpty()) return;

    DatosBase d = LeerDatosBase();
    // The copy of the settings is stamped with the current date and time before it is written.
    SellarBase(d, QDateTime::currentDateTime());
    QString error;
    // On failure the name, the tooltip and BaseGuardada are left as they were, so the base still
    // counts as unsaved if it was.
    if (!::GuardarBase(ruta, d, config_, &error)) {
        CajaMensaje::Error(this, ConMotivo(Mensaje(28, idioma), error, idioma));
        return;
    }
    base->setText(NombreDeRuta(ruta));
    base->setToolTip(ruta);
    estado_.BaseGuardada = true;
    // TextoGuardado may hold line breaks; the status bar shows one line, so each '\n' becomes a
    // space.
    statusBar()->showMessage(TextoGuardado(idioma, ruta).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

// --- Origin of the bets ----------------------------------------------------------

void frmPrincipal::MostrarOrigen(bool desdeFichero)
{
    // File controls show only in the mode "Desde fichero"; random buttons, grid marks, row and
    // column toggles and the star reduction list work only in "Desde cero ...".
    const bool cero = !desdeFichero;
    for (const char* nombre : {"txtFicheroASCII", "cmdDesdeFichero", "lblTitFichero"})
        findChild<QWidget*>(QString::fromLatin1(nombre))->setVisible(desdeFichero);
    for (const char* nombre : {"cmdAlazar", "cboNumeros", "cmdAlazarEstrellas", "cboEstrellas"})
        Habilitar(findChild<QWidget*>(QString::fromLatin1(nombre)), cero);
    for (const char* nombre : {"imgINICombinacion", "imgININumeros", "imgINIEstrellas", "imgALLNumeros", "imgALLEstrellas"})
        findChild<QWidget*>(QString::fromLatin1(nombre))->setVisible(cero);
    for (QWidget* w : lblNumero_) w->setEnabled(cero);
    for (QWidget* w : lblEstrella_) w->setEnabled(cero);
    for (QWidget* w : imgINIFila_) w->setEnabled(cero);
    for (QWidget* w : imgINIColumna_) w->setEnabled(cero);
    cboTipoReduccionEstrellas_->setEnabled(cero);
    // In file mode the star reduction is fixed to item 3 and disabled; switching back to "Desde
    // cero ..." returns it to item 0.
    cboTipoReduccionEstrellas_->setCurrentIndex(cero ? 0 : 3);
    // Both captions stay enabled: either mode can be chosen at any time, and a
    // greyed caption would read as a choice that is not there.
}

void frmPrincipal::CambiarOrigen(int indice)
{
    // Index 0 is "Desde cero ...", index 1 is "Desde fichero"; clicking the option already in
    // force returns at once.
    const bool desdeFichero = indice == 1;
    if (desdeFichero == ficheros_->desdeFichero) return;
    auto* ascii = findChild<QLineEdit*>(QStringLiteral("txtFicheroASCII"));
    // Whatever the switch clears is asked about first: an imported file, or
    // the marks and the final bets of the combination.
    const bool marcas = ContarNumerosMarcados() > 0 || ContarEstrellasMarcadas() > 0;
    const bool finales = LeerCuenta(txtApuestasReducidas_->text()) > 0;
    QString pregunta;
    // An imported file takes precedence for the question text; with no file, marks or final bets
    // ask the generic question, and with nothing to lose no question is asked.
    if (!ascii->text().isEmpty()) pregunta = Mensaje(16, estado_.Idioma);
    else if (marcas || finales)
        pregunta = T(estado_.Idioma,
                     u"HAY NÚMEROS MARCADOS O APUESTAS FINALES Y SE BORRARAN, ¿ DESEA CONTINUAR DE TODAS FORMAS ?",
                     u"THE MARKED NUMBERS AND THE FINAL BETS WILL BE CLEARED, DO YOU WANT TO CONTINUE ?");
    if (!pregunta.isEmpty() && !CajaMensaje::Pregunta(this, pregunta)) {
        // A refusal re-checks the option of the mode in force, undoing the user's click;
        // setChecked emits no clicked signal, so CambiarOrigen is not entered again.
        optBase_[ficheros_->desdeFichero ? 1 : 0]->setChecked(true);
        return;
    }
    // The mode is stored before the clearing steps, and MarcasCambiadas runs last so it sees the
    // cleared grid and the new mode together.
    ficheros_->desdeFichero = desdeFichero;
    MarcarNumeros(false);
    MarcarEstrellas(false);
    ReiniciarEliminadas();
    ascii->clear();
    ascii->setToolTip(QString());
    MostrarOrigen(desdeFichero);
    MarcasCambiadas();
}

// --- Import of a bet file ----------------------------------------------------

void frmPrincipal::ImportarDesdeFichero()
{
    // Ignored while any calculation or import runs; calculando_ is set below before the worker
    // starts, so a second click during an import returns here.
    if (calculando_ || trabajo_->EnMarcha() || trabajoImportacion_->EnMarcha()) return;
    const int idioma = estado_.Idioma;
    PrepararDialogo(this, FiltroApuestas(idioma), T(idioma, u"Abrir Fichero", u"Open File"), {}, TipoFichero::Apuestas);
    const QString ruta = AbrirFicheroDialogo();
    if (ruta.isEmpty()) return;

    calculando_ = true;
    // The window stays locked until one of the three end paths (TerminarImportacion, the
    // refused-stars path, FallarImportacion) unlocks it, resets calculando_ and emits
    // importacionTerminada.
    BloquearVentana();
    ReiniciarEliminadas();
    MarcarNumeros(false);
    MarcarEstrellas(false);
    auto* ascii = findChild<QLineEdit*>(QStringLiteral("txtFicheroASCII"));
    ascii->setText(NombreDeRuta(ruta));
    ascii->setToolTip(ruta);
    // The earlier file's bets are dropped before reading, so a failed or empty read leaves none
    // behind.
    estado_.ApuestasFichero = MatrizBytes(5);
    estado_.NumApuestasFichero = 0;
    // The base now refers to a different bet file, so it counts as unsaved.
    estado_.BaseGuardada = false;
    // The final bets of an earlier calculation do not belong to the new file:
    // there are none until the next calculation, and the counts say so.
    estado_.ApuestasReducidas = MatrizBytes(7);
    estado_.NumApuestasReducidas = 0;
    MostrarCuenta(txtApuestasReducidas_, 0);

    // The stage is set before the worker starts so the first progress signal is already shown.
    ficheros_->etapa = EstadoFicheros::Etapa::Leyendo;
    auto f = ficheros_;
    OpcionesImportacion opciones;
    opciones.conEstrellas = true;
    opciones.idioma = idioma;
    opciones.progreso = trabajoImportacion_->Callback();
    // The worker writes only into f->lectura; the window reads it in ImportacionLeida, after
    // terminado.
    trabajoImportacion_->Iniciar([f, ruta, opciones] { f->lectura = ImportarASCII(ruta, opciones); });
}

void frmPrincipal::ImportacionLeida()
{
    const int idioma = estado_.Idioma;
    ResultadoImportacion& r = ficheros_->lectura;
    // r.mensaje 1 shows r.texto as an error, 3 or 6 as a warning, and any other value shows no
    // box; the count below is shown in every case.
    if (r.mensaje == 1) CajaMensaje::Error(this, r.texto);
    else if (r.mensaje == 3 || r.mensaje == 6) CajaMensaje::Aviso(this, r.texto);
    MostrarCuenta(txtApuestasIniciales_, r.apuestas);
    estado_.NumApuestasFichero = r.apuestas;
    // With no bets read the result is released and the import ends without the repeat step;
    // TerminarImportacion copies the initial count, 0, into the conditioned count.
    if (r.apuestas == 0) {
        ficheros_->lectura = ResultadoImportacion{};
        TerminarImportacion();
        return;
    }

    // A number or star is marked when it appears at least once in the file: if 7 appears in any
    // bet, FrecuenciaNumeros[7] > 0 and lblNumero_[6] is marked.
    for (int n = 1; n <= 50; ++n) lblNumero_[n - 1]->Marcar(r.FrecuenciaNumeros[static_cast<size_t>(n)] > 0);
    for (int s = 1; s <= 12; ++s) lblEstrella_[s - 1]->Marcar(r.FrecuenciaEstrellas[static_cast<size_t>(s)] > 0);
    const int estrellas = ContarEstrellasMarcadas();
    // More than two stars sets the star reduction to item 3 before asking; a refusal clears the
    // marks and ends the import here, without the repeat step.
    if (estrellas > 2) {
        cboTipoReduccionEstrellas_->setCurrentIndex(3);
        if (!CajaMensaje::Pregunta(this, TextoPreguntaEstrellas(estrellas, idioma))) {
            ficheros_->lectura = ResultadoImportacion{};
            MarcarNumeros(false);
            MarcarEstrellas(false);
            estado_.NumApuestasFichero = 0;
            lblTipoCombinacion_->setText(TextoTipoCombinacion(0, 0, idioma));
            MostrarTotales();
            DesbloquearVentana();
            calculando_ = false;
            ficheros_->etapa = EstadoFicheros::Etapa::Ninguna;
            emit importacionTerminada();
            return;
        }
    }
    // The marks read from the file are loaded into estado_ before the repeat step starts.
    CargarNumerosMarcados(estado_, NumerosMarcadosEnRejilla());

    // The repeats are removed behind the waiting panel.
    picVentanaEspera_->show();
    // This step reports no progress bar, so only the panel and its title show; the title is drawn
    // in dark blue.
    picFondoProgressBar_->hide();
    QPalette paleta = lbltituloProgress_->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lbltituloProgress_->setPalette(paleta);
    lbltituloProgress_->setText(T(idioma, u"Analizando ...", u"Analysing ..."));
    ColocarEspera();
    // Timer1_ runs while the panel shows; RepetidasQuitadas and FallarImportacion stop it.
    Timer1_->start();
    // The stage switches before the worker starts, so the terminado handler routes to
    // RepetidasQuitadas.
    ficheros_->etapa = EstadoFicheros::Etapa::QuitandoRepetidas;
    auto f = ficheros_;
    trabajoImportacion_->Iniciar([f] { f->sinRepetidas = QuitarRepetidas(f->lectura.tabla, OrdenSinRepetidas::Rango); });
}

void frmPrincipal::RepetidasQuitadas()
{
    const int idioma = estado_.Idioma;
    ApuestasSinRepetidas& s = ficheros_->sinRepetidas;
    // The count read is replaced by the count of distinct bets: if QuitarRepetidas reports unicas
    // 960 and repetidas 40, the box shows 960 and the warning names 40.
    estado_.NumApuestasFichero = s.unicas;
    MostrarCuenta(txtApuestasIniciales_, s.unicas);
    if (s.repetidas > 0) CajaMensaje::Aviso(this, TextoAvisoRepetidas(s.repetidas, idioma));
    // Without repeats and in rank order. They are not final bets: those come,
    // with their stars, from the next calculation.
    estado_.ApuestasFichero = std::move(s.numeros);
    // Both results are reset after the move to release the read table and the moved-from state.
    ficheros_->lectura = ResultadoImportacion{};
    ficheros_->sinRepetidas = ApuestasSinRepetidas{};

    txtApuestasCondicionadas_->setText(QStringLiteral("0"));
    Timer1_->stop();
    picVentanaEspera_->hide();
    // The caption shows the numbers and stars marked from the file.
    lblTipoCombinacion_->setText(TextoTipoCombinacion(ContarNumerosMarcados(), ContarEstrellasMarcadas(), idioma));
    TerminarImportacion();
}

void frmPrincipal::TerminarImportacion()
{
    // The conditioned count starts equal to the initial count read back from its box, since no
    // filter has run on the new bets.
    MostrarCuenta(txtApuestasCondicionadas_, static_cast<double>(LeerCuenta(txtApuestasIniciales_->text())));
    // Only the empty case writes the caption here; the other caller has already written it.
    if (estado_.NumApuestasFichero == 0)
        lblTipoCombinacion_->setText(TextoTipoCombinacion(ContarNumerosMarcados(), ContarEstrellasMarcadas(), estado_.Idioma));
    MostrarTotales();
    DesbloquearVentana();
    calculando_ = false;
    ficheros_->etapa = EstadoFicheros::Etapa::Ninguna;
    emit importacionTerminada();
}

void frmPrincipal::FallarImportacion(const QString& descripcion)
{
    // Runs for an error from either step: both results, the file's bets and the grid are cleared,
    // and the waiting panel and timer are stopped even if the failure came during reading.
    CajaMensaje::Error(this, ConMotivo(Mensaje(1, estado_.Idioma), descripcion, estado_.Idioma));
    ficheros_->lectura = ResultadoImportacion{};
    ficheros_->sinRepetidas = ApuestasSinRepetidas{};
    estado_.ApuestasFichero = MatrizBytes(5);
    estado_.NumApuestasFichero = 0;
    MarcarNumeros(false);
    MarcarEstrellas(false);
    Timer1_->stop();
    picVentanaEspera_->hide();
    lblTipoCombinacion_->setText(TextoTipoCombinacion(0, 0, estado_.Idioma));
    MostrarTotales();
    DesbloquearVentana();
    calculando_ = false;
    ficheros_->etapa = EstadoFicheros::Etapa::Ninguna;
    emit importacionTerminada();
}

// --- The final bets as text --------------------------------------------------

void frmPrincipal::GuardarApuestasASCII()
{
    const int idioma = estado_.Idioma;
    // Both the shown count and the stored matrix must have final bets; either missing gives
    // message 2 and nothing is saved.
    if (LeerCuenta(txtApuestasReducidas_->text()) == 0 || estado_.ApuestasReducidas.Vacia()) {
        CajaMensaje::Error(this, Mensaje(2, idioma));
        return;
    }
    frmOpcionesGuardar opciones(idioma, this);
    // The dialog runs modally and its return value is not consulted; the layout used below comes
    // from the static FormatoNumerosASCII and SeparadorEstrellasASCII, read after it closes.
    opciones.exec();
    PrepararDialogo(this, FiltroApuestas(idioma), T(idioma, u"Guardar las apuestas en Modo ASCII", u"Save the bets in ASCII mode"),
                    {}, TipoFichero::Apuestas);
    const QString ruta = PedirFicheroGuardar(idioma, QStringLiteral(".txt"));
    if (ruta.isEmpty()) return;
    // A cancelled save leaves the old file as it was and says nothing more.
    QString error;
    const ResultadoGuardado r =
        frmGuardandoApuestas::Guardar(this, ruta, estado_.ApuestasReducidas, frmOpcionesGuardar::FormatoNumerosASCII,
                                      frmOpcionesGuardar::SeparadorEstrellasASCII, idioma, &error);
    // Three outcomes: Fallido shows the error with its reason, Guardado puts the path in the
    // status bar, and any other result shows nothing.
    if (r == ResultadoGuardado::Fallido)
        CajaMensaje::Error(this, ConMotivo(Mensaje(7, idioma), error, idioma));
    else if (r == ResultadoGuardado::Guardado)
        statusBar()->showMessage(TextoGuardado(idioma, ruta).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

void frmPrincipal::VerApuestas()
{
    const int idioma = estado_.Idioma;
    // Same condition as in GuardarApuestasASCII.
    if (LeerCuenta(txtApuestasReducidas_->text()) == 0 || estado_.ApuestasReducidas.Vacia()) {
        CajaMensaje::Error(this, Mensaje(2, idioma));
        return;
    }
    const MatrizBytes& apuestas = estado_.ApuestasReducidas;
    const QString ruta = RutaInforme(QStringLiteral("TORVESA_APUESTAS.txt"));
    QString error;
    const ResultadoGuardado r = frmGuardandoApuestas::Guardar(this, ruta, apuestas, frmOpcionesGuardar::FormatoNumerosASCII,
                                                              frmOpcionesGuardar::SeparadorEstrellasASCII, idioma, &error);
    // The file is written first with the save options' layout; only Guardado goes on to the
    // viewer, and a cancelled write shows no message.
    if (r == ResultadoGuardado::Fallido) CajaMensaje::Error(this, ConMotivo(Mensaje(8, idioma), error, idioma));
    if (r != ResultadoGuardado::Guardado) return;
    // The file keeps the layout of the save options; the window shows the bets
    // to be read: how many and what they cost, then each one numbered and spaced.
    // A window of text is no place for millions of lines: it shows the first
    // ones and says how many more the file holds.
    const QString texto = ListadoApuestas(apuestas, kMaxLineasVisor, estado_.PrecioApuesta, idioma);
    // The viewer is parented to the window and shown non-modally, so the main window stays usable
    // while it is open.
    auto* visor = new frmVisorInforme(ruta, texto, idioma, this);
    visor->show();
}
