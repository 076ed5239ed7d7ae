// The scrutiny window: the draw, the modes, the import, the scrutiny and the tickets.

#include "ventanas/comprobacion/frmEscrutar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

#include "motor/EstadoTrabajo.h"
#include "motor/comprobacion/sorteoAlAzar.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/HistoricoSorteos.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/informes/InformeEscrutinio.h"
#include "ventanas/comprobacion/CeldaSorteo.h"
#include "ventanas/comprobacion/ColoresEscrutinio.h"
#include "ventanas/comprobacion/frmElegirSorteo.h"
#include "ventanas/impresion/frmImprimir.h"
#include "ventanas/impresion/frmImprimirInformePDF.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/ControlesPendientes.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/ficheros/DialogoFichero.h"

namespace {

// Sets the text colour in all three colour groups, so the label keeps its colours when it is
// disabled or the window is inactive.
void Pintar(QLabel* l, const QColor& fondo, const QColor& texto = colores::kTextoNumero)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::Active, QPalette::WindowText, texto);
    p.setColor(QPalette::Inactive, QPalette::WindowText, texto);
    p.setColor(QPalette::Disabled, QPalette::WindowText, texto);
    l->setPalette(p);
}

// A click on a grid cell: a marked cell is unmarked; an unmarked one is marked
// on `fondo` while fewer than `maximo` cells of its grid are marked.
template <std::size_t N>
void AlternarMarca(const std::array<CeldaSorteo*, N>& celdas, int indice, int maximo, const QColor& fondo)
{
    // indice must be below N; callers pass the index of the cell that was clicked.
    CeldaSorteo* c = celdas[static_cast<std::size_t>(indice)];
    if (c->Marcado()) {
        c->Desmarcar();
        return;
    }
    const auto marcadas = std::count_if(celdas.begin(), celdas.end(), [](const CeldaSorteo* x) { return x->Marcado(); });
    // The limit applies only to new marks: with two stars marked and maximo 2, a click on a third
    // star does nothing, while a click on a marked star still clears it.
    if (marcadas < maximo) c->Marcar(fondo);
}

// The background of a row's two hit labels.
QColor FondoAciertos(int numeros, int estrellas)
{
    // For example (4, 0) is green; (2, 0), (3, 1) and (1, 2) are yellow; (1, 1) and (0, 2) are
    // grey.
    if (numeros >= 4) return colores::kVerdeClaro;
    if (numeros >= 2 || (numeros == 1 && estrellas == 2)) return colores::kAmarilloClaro;
    return colores::kGrisClaro;
}

}  // namespace

frmEscrutar::frmEscrutar(EstadoTrabajo& estado, QWidget* padre) : QDialog(padre), estado_(estado)
{
    Construir();
    // trabajo_ must exist before Conectar, which connects its progreso and terminado signals.
    trabajo_ = new TrabajoLargo(this);
    Conectar();
    LimpiarBoleto();
}

frmEscrutar::~frmEscrutar()
{
    // Stops and waits for a running work before the tables it reads go away.
    delete trabajo_;
    trabajo_ = nullptr;
}

void frmEscrutar::Conectar()
{
    // Finds by object name the buttons that Construir created.
    auto boton = [this](const char* nombre) { return findChild<QAbstractButton*>(QString::fromLatin1(nombre)); };
    for (int i = 0; i < 50; ++i) {
        // Left click marks or unmarks the number; right click fixes or unfixes it for AlAzar.
        connect(lblNumero_[i], &CeldaSorteo::pulsada, this, [this, i] { PulsarNumero(i); });
        connect(lblNumero_[i], &CeldaSorteo::pulsadaDerecha, this, [this, i] { FijarNumero(i); });
    }
    for (int i = 0; i < 12; ++i) connect(lblEstrella_[i], &CeldaSorteo::pulsada, this, [this, i] { PulsarEstrella(i); });
    connect(boton("imgININumeros"), &QAbstractButton::clicked, this, &frmEscrutar::IniciarNumeros);
    connect(boton("cmdAlazar"), &QAbstractButton::clicked, this, &frmEscrutar::AlAzar);
    connect(boton("cmdEscrutar"), &QAbstractButton::clicked, this, [this] { EscrutarApuestas(); });
    connect(boton("cmdVolver"), &QAbstractButton::clicked, this, [this] {
        // Volver is ignored while an import or a scrutiny is running.
        if (!Ocupada()) accept();
    });
    connect(boton("cmdVerBoletosPremiados"), &QAbstractButton::clicked, this, &frmEscrutar::VerBoletosPremiados);
    // The bets under scrutiny on tickets (the ticket window's source 1) and as a detailed report.
    connect(boton("cmdImprimir"), &QAbstractButton::clicked, this, [this] {
        // Prints the bets under scrutiny as source 1, with the same table and count that are shown
        // on screen.
        frmImprimir ventana(estado_, 1, *ApuestasEscrutar_, ApuestasATRATAR_, QString(), this);
        ventana.exec();
    });
    connect(boton("cmdImprimirPDF"), &QAbstractButton::clicked, this, [this] {
        frmImprimirInformePDF ventana(estado_, *ApuestasEscrutar_, ApuestasATRATAR_, this);
        ventana.exec();
    });
    // A past draw from the history becomes the draw to check.
    connect(boton("cmdSorteoHistorico"), &QAbstractButton::clicked, this, [this] {
        const std::optional<SorteoHistorico> elegido = frmElegirSorteo::Elegir(
            this, estado_.Idioma, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        if (!elegido) return;
        // A Sorteo holds the five numbers in positions 0 to 4 and the two stars in 5 and 6.
        Sorteo sorteo{};
        for (std::size_t i = 0; i < 5; ++i) sorteo[i] = elegido->numeros[i];
        sorteo[5] = elegido->estrellas[0];
        sorteo[6] = elegido->estrellas[1];
        EstablecerSorteo(sorteo);
        // The date must be set after EstablecerSorteo, because EstablecerSorteo goes through
        // SorteoCambiado, which clears the date.
        MostrarFechaSorteo(elegido->fecha);
    });
    connect(cmdDesdeFichero_, &QPushButton::clicked, this, &frmEscrutar::DesdeFichero);
    for (int i = 0; i < 2; ++i)
        connect(optModo_[i], &QRadioButton::clicked, this, [this, i] { CambiarModo(i); });

    connect(cmdPrimero_, &QPushButton::clicked, this, [this] { MostrarBoleto(1); });
    // At least ticket 1, so with no bets the button still shows an empty first ticket.
    connect(cmdUltimo_, &QPushButton::clicked, this, [this] { MostrarBoleto(std::max(1, NumeroBoletos())); });
    connect(cmdRetroceder_, &QPushButton::clicked, this, [this] {
        if (BoletoActual_ > 1) MostrarBoleto(BoletoActual_ - 1);
    });
    connect(cmdAvanzar_, &QPushButton::clicked, this, [this] {
        // Five bets per ticket: with 12 bets, on ticket 2 the test is 10 < 12, so ticket 3 exists;
        // on ticket 3 it is 15 < 12, so there is no ticket 4.
        if (5LL * BoletoActual_ < ApuestasATRATAR_) MostrarBoleto(BoletoActual_ + 1);
    });
    connect(txtIrBoleto_, &QLineEdit::returnPressed, this, &frmEscrutar::IrBoleto);

    connect(Timer1_, &QTimer::timeout, this, [this] {
        // While the scrutiny runs, each tick paints the label's text in a random colour taken from
        // the low 24 bits of a random number.
        Pintar(lblEscrutando_, palette().color(QPalette::Window), QColor::fromRgb(QRandomGenerator::global()->generate() & 0xFFFFFF));
    });
    connect(trabajo_, &TrabajoLargo::progreso, this, [this](const Progreso& p) {
        // Progress is shown only during an import, as the running count of bets read in the mode 1
        // box.
        if (etapa_ == Etapa::Importando) txtApuCombinacionNueva_->setText(FormatoCuenta(static_cast<double>(p.hecho)));
    });
    connect(trabajo_, &TrabajoLargo::terminado, this, &frmEscrutar::AlTerminarTrabajo);
}

// Only stars 1..12 are recorded, by their own value as index; any other value is ignored.
void frmEscrutar::setEstrellasPrincipal(const std::vector<uint8_t>& estrellas)
{
    estrellasPrincipal_.fill(false);
    for (uint8_t e : estrellas)
        if (e >= 1 && e <= 12) estrellasPrincipal_[e] = true;
}

int frmEscrutar::NumeroBoletos() const
{
    // Calls the free function ::NumeroBoletos, not this member.
    return static_cast<int>(::NumeroBoletos(ApuestasATRATAR_));
}

bool frmEscrutar::Ocupada() const
{
    // Busy while an import or a scrutiny runs; many handlers return early when this is true.
    return etapa_ != Etapa::Ninguna;
}

// --- Showing ----------------------------------------------------------------

void frmEscrutar::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (mostrada_ || evento->spontaneous()) return;
    mostrada_ = true;
    PonerTextos();
    // Without final bets the window takes mode 1 and waits for a file; mode 0 stays disabled.
    conApuestasPrincipal_ = ApuestasATRATAR_ > 0;
    optModo_[conApuestasPrincipal_ ? 0 : 1]->setChecked(true);
    // Marks the saved draw before CambiarModo, which then recolours the marks for the mode and
    // starts a scrutiny.
    MarcarSorteoGuardado();
    if (conApuestasPrincipal_) txtApuCombinacionActual_->setText(FormatoCuenta(ApuestasATRATAR_));
    CambiarModo(conApuestasPrincipal_ ? 0 : 1);
}

bool frmEscrutar::ModoActualConApuestas() const
{
    // Mode 0 counts only when there are bets and its button is the checked one.
    return ApuestasATRATAR_ > 0 && optModo_[0]->isChecked() && !optModo_[1]->isChecked();
}

QColor frmEscrutar::FondoNumero(int numero) const
{
    const auto& m = estado_.NumerosMarcados;
    const bool enSistema = std::find(m.begin(), m.end(), static_cast<uint8_t>(numero)) != m.end();
    // Green only in mode 0, for a number that is in the main window's NumerosMarcados; red in
    // every other case.
    return optModo_[0]->isChecked() && enSistema ? colores::kVerdeClaro : colores::kRojoClaro;
}

QColor frmEscrutar::FondoEstrella(int estrella) const
{
    return optModo_[0]->isChecked() && estrellasPrincipal_[static_cast<std::size_t>(estrella)] ? colores::kVerdeClaro
                                                                                               : colores::kRojoClaro;
}

void frmEscrutar::MarcarSorteoGuardado()
{
    // All cells are cleared first; positions holding 0 or an out-of-range value mark nothing, so
    // an empty saved draw leaves the grid blank.
    for (CeldaSorteo* c : lblNumero_) c->Desmarcar();
    for (CeldaSorteo* c : lblEstrella_) c->Desmarcar();
    const bool modo0 = ModoActualConApuestas();
    const Sorteo& s = estado_.CombinacionGanadora;
    for (int p = 0; p < 5; ++p)
        if (s[p] >= 1 && s[p] <= 50)
            lblNumero_[s[p] - 1]->Marcar(modo0 ? FondoNumero(s[p]) : colores::kRojoClaro);
    for (int p = 5; p < 7; ++p)
        if (s[p] >= 1 && s[p] <= 12)
            lblEstrella_[s[p] - 1]->Marcar(modo0 ? FondoEstrella(s[p]) : colores::kRojoClaro);
}

void frmEscrutar::EstablecerSorteo(const Sorteo& sorteo)
{
    estado_.CombinacionGanadora = sorteo;
    // Before the first show, or while work is running, only the state changes; the grid is painted
    // from the state by MarcarSorteoGuardado when the window is shown.
    if (!mostrada_ || Ocupada()) return;
    MarcarSorteoGuardado();
    SorteoCambiado();
    EscrutarApuestas();
}

void frmEscrutar::MostrarFechaSorteo(int32_t fecha)
{
    lblFechaSorteo_->setText(fecha == 0 ? QString()
                                        : (estado_.Idioma == 1 ? QStringLiteral("Sorteo del ") : QStringLiteral("Draw of "))
                                              + TextoFechaCorta(fecha, estado_.Idioma));
}

void frmEscrutar::SorteoCambiado()
{
    // The hits and the summary on screen belonged to the draw before: they go
    // until the next scrutiny, and so does the date of a draw from the history.
    LeerSorteo();
    // 0 clears the date label.
    MostrarFechaSorteo(0);
    OlvidarEscrutinio();
}

void frmEscrutar::OlvidarEscrutinio()
{
    // An empty result has no hit vectors, so MostrarBoleto shows no hits until the next scrutiny
    // finishes.
    resultado_ = ResultadoEscrutinio{};
    txtPremios_->clear();
    // Redraws the current ticket without hits, but not while work is running, because the controls
    // are disabled then.
    if (mostrada_ && !Ocupada()) MostrarBoleto(BoletoActual_);
}

// --- The draw ---------------------------------------------------------------

bool frmEscrutar::LeerSorteo()
{
    Sorteo s{};
    int n = 0, e = 0;
    // Cells are read in grid order, so the draw stored in the state always has its numbers and
    // stars in ascending order, whatever order they were clicked in.
    for (CeldaSorteo* c : lblNumero_)
        if (c->Marcado() && n < 5) s[static_cast<std::size_t>(n++)] = static_cast<uint8_t>(c->Valor());
    for (CeldaSorteo* c : lblEstrella_)
        if (c->Marcado() && e < 2) s[static_cast<std::size_t>(5 + e++)] = static_cast<uint8_t>(c->Valor());
    // The state is written even when the draw is incomplete.
    estado_.CombinacionGanadora = s;
    // Only a full draw or an empty one is valid: 3 numbers with 2 stars gives false, and
    // EscrutarApuestas then shows warning 62.
    return (n == 5 && e == 2) || (n == 0 && e == 0);
}

void frmEscrutar::PulsarNumero(int indice)
{
    // The colour comes from the number itself (index + 1) and is worked out before the mark is
    // toggled.
    AlternarMarca(lblNumero_, indice, 5, FondoNumero(indice + 1));
    SorteoCambiado();
}

void frmEscrutar::FijarNumero(int indice)
{
    CeldaSorteo* c = lblNumero_[indice];
    // Only a marked number can be fixed; at most 5 cells can be fixed, while unfixing is always
    // allowed.
    if (!c->Marcado()) return;
    if (!c->Fijo()) {
        const auto fijos = std::count_if(lblNumero_.begin(), lblNumero_.end(), [](auto* x) { return x->Fijo(); });
        if (fijos >= 5) return;
    }
    c->Fijar(!c->Fijo());
}

void frmEscrutar::PulsarEstrella(int indice)
{
    AlternarMarca(lblEstrella_, indice, 2, FondoEstrella(indice + 1));
    SorteoCambiado();
}

void frmEscrutar::IniciarNumeros()
{
    for (CeldaSorteo* c : lblNumero_) c->Desmarcar();
    // Only the five number positions are cleared; the stars stay marked, and SorteoCambiado reads
    // them back from the grid.
    for (int p = 0; p < 5; ++p) estado_.CombinacionGanadora[static_cast<std::size_t>(p)] = 0;
    SorteoCambiado();
    EscrutarApuestas();
}

void frmEscrutar::AlAzar()
{
    if (Ocupada()) return;
    if (chkNumeros_->isChecked()) {
        std::vector<uint8_t> fijos;
        // The fixed numbers are collected before the grid is cleared, passed to SortearNumeros,
        // and fixed again on their cells afterwards.
        for (CeldaSorteo* c : lblNumero_)
            if (c->Fijo()) fijos.push_back(static_cast<uint8_t>(c->Valor()));
        for (CeldaSorteo* c : lblNumero_) c->Desmarcar();
        // The generator is reseeded from the clock before each draw of numbers or stars.
        aleatorio_.SembrarReloj();
        for (uint8_t n : SortearNumeros(fijos, aleatorio_)) lblNumero_[n - 1]->Marcar(FondoNumero(n));
        for (uint8_t f : fijos) lblNumero_[f - 1]->Fijar(true);
    }
    if (chkEstrellas_->isChecked()) {
        for (CeldaSorteo* c : lblEstrella_) c->Desmarcar();
        aleatorio_.SembrarReloj();
        for (uint8_t e : SortearEstrellas(aleatorio_)) lblEstrella_[e - 1]->Marcar(FondoEstrella(e));
    }
    SorteoCambiado();
    EscrutarApuestas();
}

// --- Bets and modes -----------------------------------------------------------

void frmEscrutar::CargarApuestasEscrutar()
{
    // The sources stay as they are while the window is open (the main window
    // waits for it; an import replaces the imported table whole), so the bets
    // under scrutiny are the source itself rather than a copy of 15 MB.
    const bool modo1 = optModo_[1]->isChecked();
    // In mode 0, the aliasing constructor with an empty owner gives a pointer to
    // estado_.ApuestasReducidas that does not own it, so that table must stay alive and unchanged
    // while the window uses it.
    std::shared_ptr<const MatrizBytes> origen =
        modo1 ? importados_.tabla
              : std::shared_ptr<const MatrizBytes>(std::shared_ptr<const MatrizBytes>(), &estado_.ApuestasReducidas);
    // With no import there is an empty table, so ApuestasEscrutar_ is never null when it is
    // dereferenced.
    if (!origen) origen = std::make_shared<const MatrizBytes>(7);
    const int64_t pedidas = LeerCuenta((modo1 ? txtApuCombinacionNueva_ : txtApuCombinacionActual_)->text());
    // The count asked for in the box is capped by the rows of the table: asking for 1000 bets from
    // a table of 600 rows gives 600, and a negative count gives 0.
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max<int64_t>(0, pedidas)), origen->Filas());
    ApuestasEscrutar_ = std::move(origen);
    ApuestasATRATAR_ = static_cast<int32_t>(n);
    // The hits of the last scrutiny belong to the bets before.
    OlvidarEscrutinio();
}

void frmEscrutar::CambiarModo(int indice)
{
    // A mode change is ignored while work is running.
    if (Ocupada()) return;
    const bool modo0 = indice == 0;
    optModo_[indice]->setChecked(true);
    lblTitCombinacionActual_->setEnabled(modo0);
    txtApuCombinacionActual_->setEnabled(modo0);
    lblTitCombinacionNueva_->setEnabled(!modo0);
    txtApuCombinacionNueva_->setEnabled(!modo0);
    txtFicheroASCII_->setEnabled(!modo0);
    cmdDesdeFichero_->setEnabled(!modo0);
    txtApuCombinacionNueva_->setText(QStringLiteral("0"));
    // The imported bets belong to mode 1: a change of mode lets them go.
    importados_ = Importados{};
    txtFicheroASCII_->clear();
    txtFicheroASCII_->setToolTip(QString());
    if (modo0) {
        CargarApuestasEscrutar();
    } else {
        // Mode 1 starts with no bets until a file is imported.
        ApuestasATRATAR_ = 0;
        ApuestasEscrutar_ = std::make_shared<const MatrizBytes>(7);
        OlvidarEscrutinio();
    }
    // The marks take the colours of the mode.
    for (CeldaSorteo* c : lblNumero_)
        if (c->Marcado()) c->Marcar(FondoNumero(c->Valor()));
    for (CeldaSorteo* c : lblEstrella_)
        if (c->Marcado()) c->Marcar(FondoEstrella(c->Valor()));
    // EscrutarApuestas returns false when the draw is incomplete or a scrutiny is already running;
    // when it returns true, EscrutinioHecho later enables the controls and shows ticket 1.
    if (!EscrutarApuestas()) {   // an incomplete draw: the new bets are shown without hits
        HabilitarControles(true);
        MostrarBoleto(1);
    }
}

void frmEscrutar::HabilitarControles(bool h)
{
    const bool modo1 = optModo_[1]->isChecked();
    for (const char* nombre : {"cmdAlazar", "cmdVolver", "cmdEscrutar", "cmdImprimir", "cmdImprimirPDF", "imgININumeros",
                               "cmdVerBoletosPremiados", "cmdSorteoHistorico"})
        Habilitar(findChild<QWidget*>(QString::fromLatin1(nombre)), h);
    for (QWidget* w : std::initializer_list<QWidget*>{chkNumeros_, chkEstrellas_, txtIrBoleto_, txtPremios_, optModo_[1]})
        w->setEnabled(h);
    // Mode 0 stays disabled whenever the main window had no bets.
    optModo_[0]->setEnabled(h && conApuestasPrincipal_);
    cmdDesdeFichero_->setEnabled(h && modo1);
    txtFicheroASCII_->setEnabled(h && modo1);
    txtApuCombinacionNueva_->setEnabled(h && modo1);
    txtApuCombinacionActual_->setEnabled(h && !modo1);
    // Navigation always ends up disabled here; MostrarBoleto then enables the buttons that apply.
    for (QPushButton* b : {cmdPrimero_, cmdRetroceder_, cmdAvanzar_, cmdUltimo_}) b->setEnabled(false);
}

// --- Import in mode 1 -----------------------------------------------------------

void frmEscrutar::DesdeFichero()
{
    if (Ocupada()) return;
    const int idioma = estado_.Idioma;
    PrepararDialogo(this, FiltroApuestas(idioma), QString::fromUtf16(idioma == 1 ? u"Abrir Fichero" : u"Open File"), {},
                    TipoFichero::Apuestas);
    const QString ruta = AbrirFicheroDialogo();
    if (ruta.isEmpty()) return;

    // The previous import is kept aside, so RestaurarTrasFallo can bring it back if nothing is
    // read.
    anteriores_ = std::move(importados_);
    importados_ = Importados{};
    HabilitarControles(false);
    txtApuCombinacionNueva_->setText(QStringLiteral("0"));
    txtFicheroASCII_->setText(NombreDeRuta(ruta));
    txtFicheroASCII_->setToolTip(ruta);
    importados_.nombre = NombreDeRuta(ruta);
    importados_.ruta = ruta;

    // The stage is set before the work starts, so Ocupada blocks the other handlers from now on.
    etapa_ = Etapa::Importando;
    lectura_ = std::make_shared<ResultadoImportacion>();
    OpcionesImportacion opciones;
    opciones.conEstrellas = true;
    opciones.idioma = idioma;
    opciones.progreso = trabajo_->Callback();
    // The worker writes into the object that the lambda's copy of the shared pointer keeps alive;
    // the GUI thread reads lectura_ only after terminado.
    auto lectura = lectura_;
    trabajo_->Iniciar([lectura, ruta, opciones] { *lectura = ImportarASCII(ruta, opciones); });
}

void frmEscrutar::ImportacionLeida()
{
    ResultadoImportacion& r = *lectura_;
    // Code 1 shows an error box, codes 3 and 6 show a warning box, and any other code shows
    // nothing.
    if (r.mensaje == 1) CajaMensaje::Error(this, r.texto);
    else if (r.mensaje == 3 || r.mensaje == 6) CajaMensaje::Aviso(this, r.texto);
    if (r.apuestas <= 0) {
        // Nothing read: the bets imported before stay.
        lectura_.reset();
        RestaurarTrasFallo();
        return;
    }
    // The table that was read is moved into a shared const table, which the scrutiny worker can
    // then hold without copying it.
    importados_.tabla = std::make_shared<const MatrizBytes>(std::move(r.tabla));
    importados_.apuestas = r.apuestas;
    lectura_.reset();
    // A successful read discards the previous import for good.
    anteriores_ = Importados{};
    txtApuCombinacionNueva_->setText(FormatoCuenta(importados_.apuestas));
    CargarApuestasEscrutar();
    // The new bets are not the main window's system.
    for (CeldaSorteo* c : lblNumero_)
        if (c->Marcado()) c->Marcar(colores::kRojoClaro);
    for (CeldaSorteo* c : lblEstrella_)
        if (c->Marcado()) c->Marcar(colores::kRojoClaro);
    // The flag makes EscrutinioHecho emit importacionTerminada once the scrutiny ends; when no
    // scrutiny starts, the signal is emitted here instead, so each import emits it on either path.
    escrutarTrasImportar_ = true;
    if (!EscrutarApuestas()) {
        escrutarTrasImportar_ = false;
        HabilitarControles(true);
        MostrarBoleto(1);
        emit importacionTerminada();
    }
}

void frmEscrutar::RestaurarTrasFallo()
{
    // Brings back the previous import, its file name and tool tip included, then scrutinises it
    // again with the same signalling as a successful import.
    importados_ = std::move(anteriores_);
    anteriores_ = Importados{};
    txtApuCombinacionNueva_->setText(FormatoCuenta(importados_.apuestas));
    txtFicheroASCII_->setText(importados_.nombre);
    txtFicheroASCII_->setToolTip(importados_.ruta);
    CargarApuestasEscrutar();
    escrutarTrasImportar_ = true;
    if (!EscrutarApuestas()) {
        escrutarTrasImportar_ = false;
        HabilitarControles(true);
        MostrarBoleto(BoletoActual_);
        emit importacionTerminada();
    }
}

// --- The scrutiny ---------------------------------------------------------------

bool frmEscrutar::EscrutarApuestas()
{
    // Only a second scrutiny is refused here; ImportacionLeida calls this after the import stage
    // has been reset.
    if (etapa_ == Etapa::Escrutando) return false;
    if (!LeerSorteo()) {
        CajaMensaje::Aviso(this, Mensaje(62, estado_.Idioma));
        return false;
    }
    HabilitarControles(false);
    LimpiarBoleto();
    Pintar(lblEscrutando_, palette().color(QPalette::Window));
    lblEscrutando_->show();
    // Starts the blinking of the "scrutinising" label, which EscrutinioHecho stops.
    Timer1_->start();

    etapa_ = Etapa::Escrutando;
    enCurso_ = std::make_shared<ResultadoEscrutinio>();
    auto resultado = enCurso_;
    // The worker gets its own copies of the table pointer, the row count and the draw, so later
    // changes on the GUI thread do not reach it; results go into enCurso_.
    const std::shared_ptr<const MatrizBytes> apuestas = ApuestasEscrutar_;
    const std::size_t filas = static_cast<std::size_t>(std::max(0, ApuestasATRATAR_));
    const Sorteo sorteo = estado_.CombinacionGanadora;
    const ProgresoCallback progreso = trabajo_->Callback();
    trabajo_->Iniciar([=] { ::EscrutarApuestas(*apuestas, filas, sorteo, *resultado, progreso); });
    return true;
}

void frmEscrutar::AlTerminarTrabajo(const QString& error)
{
    const Etapa etapa = etapa_;
    // The stage is reset before the follow-up calls, so ImportacionLeida can start a scrutiny
    // right away.
    etapa_ = Etapa::Ninguna;
    if (etapa == Etapa::Importando) {
        // A worker error becomes a failed read with message 1 and no bets, so ImportacionLeida
        // restores the previous import.
        if (!error.isEmpty() && lectura_) {
            lectura_->apuestas = 0;
            lectura_->mensaje = 1;
            lectura_->texto = ConMotivo(Mensaje(1, estado_.Idioma), error, estado_.Idioma);
        }
        ImportacionLeida();
        return;
    }
    if (etapa == Etapa::Escrutando) {
        if (!error.isEmpty()) CajaMensaje::Error(this, QStringLiteral("ERROR: ") + MotivoEnIdioma(error, estado_.Idioma));
        else resultado_ = std::move(*enCurso_);
        enCurso_.reset();
        EscrutinioHecho();
    }
}

void frmEscrutar::EscrutinioHecho()
{
    const QString resumen = TextoResumenPremios(ApuestasATRATAR_, estado_.PrecioApuesta, resultado_.categorias,
                                                estado_.Idioma);
    // The summary is built with "\r\n" line ends; the box gets plain "\n".
    txtPremios_->setPlainText(QString(resumen).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Timer1_->stop();
    lblEscrutando_->hide();
    Pintar(lblEscrutando_, palette().color(QPalette::Window));
    HabilitarControles(true);
    MostrarBoleto(1);
    emit escrutinioTerminado();
    if (escrutarTrasImportar_) {
        escrutarTrasImportar_ = false;
        emit importacionTerminada();
    }
}

// --- Tickets ----------------------------------------------------------------------

void frmEscrutar::LimpiarBoleto()
{
    // lblColumna_ holds 5 rows of 7 cells, with a cell at 7 * row + position.
    for (QLabel* c : lblColumna_) {
        c->clear();
        Pintar(c, colores::kBlanco);
    }
    for (int i = 0; i < 5; ++i) {
        for (QLabel* l : {lblAciertosN_[i], lblAciertosE_[i]}) {
            l->clear();
            Pintar(l, colores::kGrisClaro);
        }
    }
}

void frmEscrutar::MostrarBoleto(int t)
{
    t = std::max(1, t);
    const int64_t primera = 5LL * (t - 1);   // index of the ticket's first bet
    // With 12 bets, ticket 3 gives primera = 10 and filas = clamp(2, 0, 5) = 2, so only two of its
    // five rows are filled.
    const int filas = static_cast<int>(std::clamp<int64_t>(ApuestasATRATAR_ - primera, 0, 5));
    // Nothing of the ticket shown before stays: not its bets, not hits without a scrutiny behind them.
    LimpiarBoleto();
    BoletoActual_ = t;
    for (int i = 0; i < 5; ++i) {
        // All five bet numbers are shown, even after the last bet: ticket 3 of 12 bets shows 11 to
        // 15.
        const QString numero = QString::number(primera + i + 1);
        lblNuApuesta_[i]->setText(numero);
        lblNuApuesta_[i]->setToolTip(numero);
    }
    lblNumeroBoleto_->setText(QString::fromUtf16(estado_.Idioma == 1 ? u"Boleto : " : u"Ticket : ") +
                              QString::number(t));
    const Sorteo& s = estado_.CombinacionGanadora;
    for (int i = 0; i < filas; ++i) {
        const std::size_t b = static_cast<std::size_t>(primera + i);
        // Stops if the count asks for more rows than the table holds.
        if (b >= ApuestasEscrutar_->Filas()) break;
        const uint8_t* a = ApuestasEscrutar_->Fila(b);
        for (int p = 0; p < 7; ++p) {
            QLabel* c = lblColumna_[7 * i + p];
            const bool estrella = p >= 5;
            // A value of 0 leaves the cell blank on white.
            if (a[p] == 0) {   // a bet without stars
                c->clear();
                Pintar(c, colores::kBlanco);
                continue;
            }
            c->setText(QStringLiteral("%1").arg(static_cast<int>(a[p]), 2, 10, QLatin1Char('0')));
            // A star written twice ("02 02") is held once: its second cell is no hit, as the count says.
            const bool acierto = estrella ? (a[p] == s[5] || a[p] == s[6]) && !(p == 6 && a[6] == a[5])
                                          : std::find(s.begin(), s.begin() + 5, a[p]) != s.begin() + 5;
            Pintar(c, acierto ? colores::kBlanco : colores::kRojoClaro,
                   estrella ? colores::kTextoEstrella : colores::kTextoNumero);
        }
        // Hits are shown only when the last scrutiny covered this bet; after OlvidarEscrutinio the
        // vectors are empty and nothing is shown.
        if (b < resultado_.AciertosNumeros.size()) {
            const int n = resultado_.AciertosNumeros[b], e = resultado_.AciertosEstrellas[b];
            lblAciertosN_[i]->setText(QString::number(n));
            lblAciertosE_[i]->setText(QString::number(e));
            for (QLabel* l : {lblAciertosN_[i], lblAciertosE_[i]}) Pintar(l, FondoAciertos(n, e));
        }
    }
    const bool trabajando = Ocupada();
    // All navigation stays disabled while work runs; otherwise "next" and "last" need bets beyond
    // this ticket, and "back" and "first" need a ticket after the first.
    cmdAvanzar_->setEnabled(!trabajando && 5LL * t < ApuestasATRATAR_);
    cmdUltimo_->setEnabled(!trabajando && 5LL * t < ApuestasATRATAR_);
    cmdRetroceder_->setEnabled(!trabajando && t != 1);
    cmdPrimero_->setEnabled(!trabajando && t != 1);
}

void frmEscrutar::IrBoleto()
{
    bool ok = false;
    const qlonglong v = txtIrBoleto_->text().toLongLong(&ok);
    const int boletos = NumeroBoletos();
    // Accepts ticket numbers from 1 to the number of tickets; anything else shows message 42
    // followed by that count.
    if (!ok || v <= 0 || v > boletos) {
        CajaMensaje::Error(this, Mensaje(42, estado_.Idioma) + QString::number(boletos));
        return;
    }
    MostrarBoleto(static_cast<int>(v));
}

void frmEscrutar::VerBoletosPremiados()
{
    // The on-screen summary gets its "\r\n" line ends back for the report file.
    const QString texto = txtPremios_->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    EscribirYMostrarInforme(this, estado_.Idioma, QString::fromLatin1(kNombreInformePremios), texto);
}
