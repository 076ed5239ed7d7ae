// The main window: start-up, marks, counts, language, price and closing.

#include "ventanas/principal/frmPrincipal.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QStatusBar>
#include <QVBoxLayout>

#include <numeric>

#include "ventanas/comprobacion/frmCambiarPrecioApuesta.h"
#include "ventanas/comprobacion/frmGarantiasTOTAL.h"
#include "ventanas/utilidades/frmAlgebra.h"
#include "ventanas/utilidades/frmSistemasPropios.h"
#include "ventanas/utilidades/frmTratarEstrellas.h"
#include "motor/reduccion/reduccion.h"
#include "motor/EstadoTrabajo.h"
#include "motor/calculo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "ventanas/comun/CajaMensaje.h"
#include "nucleo/Configuracion.h"
#include "nucleo/Programa.h"
#include "nucleo/ficheros/modXML.h"
#include "ventanas/principal/frmPrincipalAyuda.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/ReservarLugar.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/IconosPintados.h"
#include "nucleo/Mensaje.h"
#include "nucleo/impresion/ConfigImpresion.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/principal/frmPrincipalTextos.h"
#include "ventanas/principal/frmVentanaProceso.h"

frmPrincipal::frmPrincipal(EstadoTrabajo& estado, ConfiguracionFiltros& config, const QString& rutaConfiguracion,
                           QWidget* padre)
    : QMainWindow(padre), estado_(estado), config_(config), rutaConfiguracion_(rutaConfiguracion)
{
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("TORVESAPLUS"));
    setWindowIcon(IconoPintado(Icono::Programa));
    // The widgets are built with Spanish as the language; the configuration read below may change
    // it.
    estado_.Idioma = 1;

    central_ = new QWidget(this);
    central_->setObjectName(QStringLiteral("picFondo"));
    setCentralWidget(central_);
    ConstruirMenus();
    // Where a save says which file it wrote.
    statusBar()->setObjectName(QStringLiteral("barraEstado"));

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(ConstruirNumeros());
    izquierda->addWidget(ConstruirEstrellas());
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(ConstruirOrigen());
    derecha->addWidget(ConstruirOpciones());
    derecha->addWidget(ConstruirApuestas());
    derecha->addStretch(1);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda);
    cuerpo->addWidget(ConstruirFiltros());
    cuerpo->addLayout(derecha);
    auto* todo = new QVBoxLayout(central_);
    todo->setContentsMargins(6, 6, 6, 6);
    todo->addWidget(ConstruirBarra());
    todo->addLayout(cuerpo, 1);
    ConstruirEspera();
    // What the origin of the bets shows or hides keeps its place: the panels do not move.
    for (const char* nombre : {"txtFicheroASCII", "cmdDesdeFichero", "lblTitFichero", "imgINICombinacion",
                               "imgININumeros", "imgINIEstrellas", "imgALLNumeros", "imgALLEstrellas"})
        ReservarLugar(findChild<QWidget*>(QString::fromLatin1(nombre)));

    // The worker must exist before Conectar, which connects its progress and finished signals.
    trabajo_ = new TrabajoLargo(this);
    // The title carries the name of the open base ("TORVESAPLUS" while none is).
    auto* base = findChild<QLineEdit*>(QStringLiteral("txtFicheroBASE"));
    connect(base, &QLineEdit::textChanged, this, [this](const QString& nombre) {
        const QString programa = QStringLiteral("TORVESAPLUS");
        // The unsaved placeholder name counts as no base, the same as a blank name.
        const bool sinBase = nombre.trimmed().isEmpty() || nombre == QString::fromLatin1(kBaseSinGuardar);
        setWindowTitle(sinBase ? programa : nombre + QStringLiteral(" - ") + programa);
    });
    Conectar();
    ConectarImpresion();

    // Start-up: Spanish, then the configuration file's price and language.
    CambiarIdioma(1);
    const Configuracion leida = LeerConfiguracion(rutaConfiguracion_, QLocale());
    estado_.PrecioApuesta = leida.PrecioApuesta;
    EstablecerDireccionWeb(leida.Web);
    ConectarAyuda(*this, estado_.Idioma);
    // The configuration's language is applied only when the configuration says so; otherwise
    // Spanish stays.
    if (leida.IdiomaAplicado) {
        estado_.Idioma = leida.Idioma;
        CambiarIdioma(estado_.Idioma);
    }
    estado_.CombinacionGanadora = {1, 2, 3, 4, 5, 6, 7};
    InicializarFiltros(config_);
    LeerConfigImpresion(estado_);
    // Counts the bets for the marks on the grid; this does not mark the base as changed.
    MostrarApuestasIniciales();
    // At start-up the base counts as saved, so leaving straight away asks no question (Salir,
    // closeEvent).
    estado_.BaseGuardada = true;
}

frmPrincipal::~frmPrincipal()
{
    // Stops a running calculation and waits for it before anything it touches goes away.
    delete trabajo_;
    trabajo_ = nullptr;
    // The bet tables are freed only after the worker has been deleted and can no longer touch
    // them.
    estado_.ApuestasCondicionadas.Liberar();
    estado_.ApuestasDesarrolladas.Liberar();
    LiberarReduccion(estado_);
}

void frmPrincipal::Conectar()
{
    // Each lambda keeps its cell's index: 50 number cells and 12 star cells.
    for (int i = 0; i < 50; ++i) connect(lblNumero_[i], &CeldaMarca::pulsada, this, [this, i] { AlternarNumero(i); });
    for (int i = 0; i < 12; ++i) connect(lblEstrella_[i], &CeldaMarca::pulsada, this, [this, i] { AlternarEstrella(i); });
    // The numbers run down columns of 9, so there are 9 row buttons and 6 column buttons
    // (NumerosDeFila, NumerosDeColumna).
    for (int r = 0; r < 9; ++r)
        connect(imgINIFila_[r], &QAbstractButton::clicked, this, [this, r] { AlternarGrupo(NumerosDeFila(r)); });
    for (int c = 0; c < 6; ++c)
        connect(imgINIColumna_[c], &QAbstractButton::clicked, this, [this, c] { AlternarGrupo(NumerosDeColumna(c)); });

    auto boton = [this](const char* nombre) { return findChild<QAbstractButton*>(QString::fromLatin1(nombre)); };
    auto accion = [this](const char* nombre) { return findChild<QAction*>(QString::fromLatin1(nombre)); };

    // These buttons change every cell first and then call MarcasCambiadas once, rather than once
    // per cell.
    connect(boton("imgININumeros"), &QAbstractButton::clicked, this, [this] { MarcarNumeros(false); MarcasCambiadas(); });
    connect(boton("imgALLNumeros"), &QAbstractButton::clicked, this, [this] { MarcarNumeros(true); MarcasCambiadas(); });
    connect(boton("imgINIEstrellas"), &QAbstractButton::clicked, this, [this] { MarcarEstrellas(false); MarcasCambiadas(); });
    connect(boton("imgALLEstrellas"), &QAbstractButton::clicked, this, [this] { MarcarEstrellas(true); MarcasCambiadas(); });
    connect(boton("cmdAlazar"), &QAbstractButton::clicked, this, &frmPrincipal::NumerosAlAzar);
    connect(boton("cmdAlazarEstrellas"), &QAbstractButton::clicked, this, &frmPrincipal::EstrellasAlAzar);

    for (QObject* origen : {static_cast<QObject*>(boton("lblCalcular")), static_cast<QObject*>(boton("imgCalcular"))})
        connect(static_cast<QAbstractButton*>(origen), &QAbstractButton::clicked, this, &frmPrincipal::CalcularCombinacion);
    connect(accion("menuCalcularCombinacion"), &QAction::triggered, this, &frmPrincipal::CalcularCombinacion);

    // A change of reduction type recounts only while the bets come from the marks (the first base
    // option) and no calculation is running.
    auto recontar = [this] {
        if (optBase_[0]->isChecked() && !calculando_) MostrarApuestasIniciales();
    };
    connect(cboTipoReduccion_, &QComboBox::currentIndexChanged, this, recontar);
    connect(cboTipoReduccionEstrellas_, &QComboBox::currentIndexChanged, this, recontar);
    for (QRadioButton* opt : optTipo_) connect(opt, &QRadioButton::clicked, this, &frmPrincipal::OptTipoPulsado);
    // Sets the percentage box to 100.
    connect(boton("cmdPorcentaje"), &QAbstractButton::clicked, this, [this] { txtPorcentaje_->setText(QStringLiteral("100")); });

    connect(boton("imgEspana"), &QAbstractButton::clicked, this, [this] { SeleccionarIdioma(1); });
    connect(boton("imgInglaterra"), &QAbstractButton::clicked, this, [this] { SeleccionarIdioma(2); });

    connect(boton("imgDesactivarFiltros"), &QAbstractButton::clicked, this, [this] {
        for (QCheckBox* chk : chkFiltros_) chk->setChecked(false);
    });
    // Hover highlight of the filter names (a click opens the filter's dialog, ConectarFiltros).
    for (int k = 0; k < 12; ++k) {
        connect(lblFiltro_[k], &EtiquetaPulsable::entrada, this, [this, k] { ResaltarFiltro(k); });
        connect(lblFiltro_[k], &EtiquetaPulsable::salida, this, [this] { ResaltarFiltro(-1); });
    }

    connect(accion("menuSalir"), &QAction::triggered, this, &frmPrincipal::Salir);
    connect(accion("menuCambiarPrecioApuesta"), &QAction::triggered, this, &frmPrincipal::CambiarPrecioApuesta);
    connect(boton("imgGarantias"), &QAbstractButton::clicked, this, &frmPrincipal::AbrirGarantias);
    connect(accion("menuGarantiasYPremios"), &QAction::triggered, this, &frmPrincipal::AbrirGarantias);
    // Utilities that work on bets of their own: each opens its window modally.
    connect(accion("menuAlgebra"), &QAction::triggered, this, [this] {
        // Each window gets the language and price in force when it opens; only the own systems
        // window is also given the working state.
        frmAlgebra ventana(estado_.Idioma, this);
        ventana.EstablecerPrecio(estado_.PrecioApuesta);
        ventana.exec();
    });
    auto sistemasPropios = [this] {
        frmSistemasPropios ventana(estado_.Idioma, this);
        ventana.EstablecerPrecio(estado_.PrecioApuesta);
        ventana.EstablecerEstado(&estado_);
        ventana.exec();
    };
    connect(accion("menuSistemasPropios"), &QAction::triggered, this, sistemasPropios);
    // The menu entry and the toolbar button share the same lambda.
    connect(boton("imgSistemasPropios"), &QAbstractButton::clicked, this, sistemasPropios);
    connect(accion("menuTratarEstrellas"), &QAction::triggered, this, [this] {
        frmTratarEstrellas ventana(estado_.Idioma, this);
        ventana.EstablecerPrecio(estado_.PrecioApuesta);
        ventana.exec();
    });

    // The worker reports progress and the end of a calculation through these two slots.
    connect(trabajo_, &TrabajoLargo::progreso, this, &frmPrincipal::AlProgresar);
    connect(trabajo_, &TrabajoLargo::terminado, this, &frmPrincipal::AlTerminarCalculo);

    ConectarFicheros();
    ConectarFiltros();
    ConectarComprobacion();
    ConectarUtilidadesI();
    ConectarHistorico();
}

// --- Marks ------------------------------------------------------------------

std::vector<int> frmPrincipal::NumerosDeFila(int fila)
{
    std::vector<int> numeros;
    // Row r holds r + 1, r + 10, … up to 50. Row 0 gives 1, 10, 19, 28, 37, 46; row 5 stops at 42
    // because 51 is past 50, so it has five numbers.
    for (int n = fila + 1; n <= 50; n += 9) numeros.push_back(n);
    return numeros;
}

std::vector<int> frmPrincipal::NumerosDeColumna(int columna)
{
    std::vector<int> numeros;
    // Column c holds 9c + 1 .. 9c + 9, capped at 50, so column 5 has only 46..50.
    for (int n = 9 * columna + 1; n <= std::min(50, 9 * columna + 9); ++n) numeros.push_back(n);
    return numeros;
}

int frmPrincipal::ContarNumerosMarcados() const
{
    return static_cast<int>(std::count_if(lblNumero_.begin(), lblNumero_.end(), [](const CeldaMarca* c) { return c->Marcado(); }));
}

int frmPrincipal::ContarEstrellasMarcadas() const
{
    return static_cast<int>(std::count_if(lblEstrella_.begin(), lblEstrella_.end(), [](const CeldaMarca* c) { return c->Marcado(); }));
}

std::vector<uint8_t> frmPrincipal::NumerosMarcadosEnRejilla() const
{
    std::vector<uint8_t> numeros;
    for (int i = 0; i < 50; ++i)
        if (lblNumero_[i]->Marcado()) numeros.push_back(static_cast<uint8_t>(i + 1));
    return numeros;
}

std::vector<uint8_t> frmPrincipal::EstrellasMarcadasEnRejilla() const
{
    std::vector<uint8_t> estrellas;
    for (int i = 0; i < 12; ++i)
        if (lblEstrella_[i]->Marcado()) estrellas.push_back(static_cast<uint8_t>(i + 1));
    return estrellas;
}

void frmPrincipal::MarcasCambiadas()
{
    // Every change of the marks makes the base unsaved and recounts the bets.
    estado_.BaseGuardada = false;
    MostrarApuestasIniciales();
}

void frmPrincipal::AlternarNumero(int indice)
{
    lblNumero_[indice]->Marcar(!lblNumero_[indice]->Marcado());
    MarcasCambiadas();
}

void frmPrincipal::AlternarEstrella(int indice)
{
    lblEstrella_[indice]->Marcar(!lblEstrella_[indice]->Marcado());
    MarcasCambiadas();
}

void frmPrincipal::AlternarGrupo(const std::vector<int>& numeros)
{
    // The first number of the row or column decides for all of them.
    const bool marcar = !lblNumero_[numeros.front() - 1]->Marcado();
    // Every number of the group takes the same new state. For example, in row 0, if 1 is marked
    // and 10 is not, all six end up unmarked.
    for (int n : numeros) lblNumero_[n - 1]->Marcar(marcar);
    MarcasCambiadas();
}

void frmPrincipal::MarcarNumeros(bool marcar)
{
    // This does not recount; its callers call MarcasCambiadas once they are done.
    for (CeldaMarca* c : lblNumero_) c->Marcar(marcar);
}

void frmPrincipal::MarcarEstrellas(bool marcar)
{
    for (CeldaMarca* c : lblEstrella_) c->Marcar(marcar);
}

namespace {
// k distinct entries of 1..total: the first k of the list after swapping
// entry p with a random one, p = 1..k.
std::vector<int> AlAzar(int k, int total, Aleatorio& aleatorio)
{
    std::vector<int> lista(static_cast<std::size_t>(total));
    std::iota(lista.begin(), lista.end(), 1);
    // The generator is seeded from the clock on every call.
    aleatorio.SembrarReloj();
    // A count above the total marks all entries, and a negative count marks none.
    k = std::clamp(k, 0, total);
    // Swapping only reorders the list, so it stays a permutation of 1..total and its first k
    // entries are always distinct.
    for (int p = 0; p < k; ++p) std::swap(lista[static_cast<std::size_t>(p)], lista[static_cast<std::size_t>(aleatorio.Entero(total))]);
    lista.resize(static_cast<std::size_t>(k));
    return lista;
}
}  // namespace

void frmPrincipal::NumerosAlAzar()
{
    MarcarNumeros(false);
    // The combo's item data is how many numbers to mark; the grid is cleared before the random
    // numbers are marked.
    for (int n : AlAzar(cboNumeros_->currentData().toInt(), 50, aleatorioMarcas_)) lblNumero_[n - 1]->Marcar(true);
    MarcasCambiadas();
}

void frmPrincipal::EstrellasAlAzar()
{
    MarcarEstrellas(false);
    for (int n : AlAzar(cboEstrellas_->currentData().toInt(), 12, aleatorioMarcas_)) lblEstrella_[n - 1]->Marcar(true);
    MarcasCambiadas();
}

// --- Counts -----------------------------------------------------------------

void frmPrincipal::MostrarCuenta(QLineEdit* caja, double cuenta)
{
    caja->setText(FormatoCuenta(cuenta));
    // The tool tip is the price of the count. For example, 120 bets at 2.5 each shows 300.
    caja->setToolTip(FormatoPrecio(cuenta * estado_.PrecioApuesta));
}

void frmPrincipal::MostrarApuestasIniciales()
{
    const int n = ContarNumerosMarcados();
    const int s = ContarEstrellasMarcadas();
    const double iniciales = ApuestasIniciales(n, s);
    // The removed counts of a previous calculation no longer describe these marks.
    ReiniciarEliminadas();
    MostrarCuenta(txtApuestasIniciales_, iniciales);
    lblTipoCombinacion_->setText(TextoTipoCombinacion(n, s, estado_.Idioma));
    // Until a calculation runs, the conditioned bets equal the initial ones and there are no
    // reduced bets.
    MostrarCuenta(txtApuestasCondicionadas_, iniciales);
    MostrarCuenta(txtApuestasReducidas_, 0);
    MostrarTotales();
}

void frmPrincipal::MostrarTotales()
{
    // The star multiplier depends on the second base option, on how many stars are marked and on
    // the star reduction type.
    const double m = MultiplicadorEstrellas(optBase_[1]->isChecked(), ContarEstrellasMarcadas(),
                                            cboTipoReduccionEstrellas_->currentIndex());
    const std::pair<QLineEdit*, QLineEdit*> filas[] = {{txtApuestasIniciales_, txtTOTALInicialesAUX_},
                                                       {txtApuestasCondicionadas_, txtTOTALCondicionadasAUX_},
                                                       {txtApuestasReducidas_, txtTOTALReducidasAUX_}};
    for (QLabel* l : {lblEstrellasInicialesAUX_, lblEstrellasCondicionadasAUX_, lblEstrellasReducidasAUX_})
        l->setText(FormatoCuenta(m));
    // Each total is m times the count read back from its box. For example, m = 2 with 150 reduced
    // bets gives 300, and its tool tip is 300 times the price of a bet.
    for (const auto& [cuenta, total] : filas) MostrarCuenta(total, m * static_cast<double>(LeerCuenta(cuenta->text())));
    // The total price label repeats the tool tip of the reduced total.
    lblPrecioTotal_->setText(txtTOTALReducidasAUX_->toolTip());
}

void frmPrincipal::RefrescarPrecios()
{
    // Each box's tool tip is the price of what it shows; the counts stay.
    for (QLineEdit* caja : {txtApuestasIniciales_, txtApuestasCondicionadas_, txtApuestasReducidas_, txtTOTALInicialesAUX_,
                            txtTOTALCondicionadasAUX_, txtTOTALReducidasAUX_})
        caja->setToolTip(FormatoPrecio(static_cast<double>(LeerCuenta(caja->text())) * estado_.PrecioApuesta));
    // The label stays in step with the new price of the reduced total.
    lblPrecioTotal_->setText(txtTOTALReducidasAUX_->toolTip());
}

// Passing -1 matches no filter, so every name goes back to dark blue with no underline; the
// hovered name becomes a lighter blue and is underlined.
void frmPrincipal::ResaltarFiltro(int indice)
{
    for (int k = 0; k < 12; ++k) {
        const bool resaltado = k == indice;
        QPalette paleta = lblFiltro_[k]->palette();
        paleta.setColor(QPalette::WindowText, resaltado ? QColor(0, 0, 192) : QColor(0, 0, 128));
        lblFiltro_[k]->setPalette(paleta);
        QFont f = lblFiltro_[k]->font();
        f.setUnderline(resaltado);
        lblFiltro_[k]->setFont(f);
    }
}

void frmPrincipal::OptTipoPulsado()
{
    // The second type option means a percentage: the percentage box is enabled instead of the
    // number of bets, and "exact bets" is cleared and disabled.
    const bool porcentaje = optTipo_[1]->isChecked();
    txtNUApuestas_->setEnabled(!porcentaje);
    txtPorcentaje_->setEnabled(porcentaje);
    if (porcentaje) chkApuestasExactas_->setChecked(false);
    chkApuestasExactas_->setEnabled(!porcentaje);
}

// --- Language, price, closing -----------------------------------------------

void frmPrincipal::SeleccionarIdioma(int idioma)
{
    // The language is kept as int16 in the state and written to the configuration together with
    // the current price.
    estado_.Idioma = static_cast<int16_t>(idioma);
    CambiarIdioma(idioma);
    // A failed write leaves the language in force for this run only.
    GuardarConfiguracion(rutaConfiguracion_, Configuracion{estado_.PrecioApuesta, estado_.Idioma}, QLocale());
}

// The new price is shown in every tool tip and the total label, then saved together with the
// language.
void frmPrincipal::AplicarPrecio(double precio)
{
    estado_.PrecioApuesta = precio;
    RefrescarPrecios();
    GuardarConfiguracion(rutaConfiguracion_, Configuracion{estado_.PrecioApuesta, estado_.Idioma}, QLocale());
}

void frmPrincipal::CambiarPrecioApuesta()
{
    frmCambiarPrecioApuesta dialogo(estado_.Idioma, estado_.PrecioApuesta, this);
    dialogo.exec();
    // The dialog's price is applied however the dialog was closed.
    AplicarPrecio(dialogo.Precio());
}

void frmPrincipal::AbrirGarantias()
{
    // NumApuestasFinales is asked only when the reduced box shows bets; otherwise the count is 0
    // and message 2 is shown.
    const std::size_t finales = LeerCuenta(txtApuestasReducidas_->text()) > 0 ? NumApuestasFinales(estado_) : 0;
    if (finales == 0) {
        CajaMensaje::Error(this, Mensaje(2, estado_.Idioma));
        return;
    }
    frmGarantiasTOTAL::Datos d;
    d.idioma = estado_.Idioma;
    d.estado = &estado_;
    d.numApuestas = finales;   // every final bet, once per star pair
    // The second base option says whether the bets came from a file.
    d.desdeFichero = optBase_[1]->isChecked();
    d.condicionadas = LeerCuenta(txtApuestasCondicionadas_->text());
    frmGarantiasTOTAL garantias(d, this);
    garantias.exec();
}

void frmPrincipal::Salir()
{
    // Nothing happens while a calculation is running.
    if (calculando_) return;
    if (!estado_.BaseGuardada && !CajaMensaje::Pregunta(this, Mensaje(39, estado_.Idioma))) return;
    // The flag stops closeEvent from asking a second time after this confirmation. It is reset
    // afterwards so that any later close asks again.
    salidaConfirmada_ = true;
    close();
    salidaConfirmada_ = false;
}

void frmPrincipal::closeEvent(QCloseEvent* evento)
{
    if (calculando_) {
        evento->ignore();
        return;
    }
    // A close that is not confirmed, with an unsaved base, asks the question itself (message 39);
    // a "no" keeps the window open.
    if (!salidaConfirmada_ && !estado_.BaseGuardada && !CajaMensaje::Pregunta(this, Mensaje(39, estado_.Idioma))) {
        evento->ignore();
        return;
    }
    evento->accept();
}

void frmPrincipal::resizeEvent(QResizeEvent* evento)
{
    QMainWindow::resizeEvent(evento);
    // The waiting panel is placed again after a resize, but only while it is visible.
    if (picVentanaEspera_ && picVentanaEspera_->isVisible()) ColocarEspera();
}
