/*
 * Builds the T-if-M reducer dialog and runs its search on a worker thread. The constructor lays
 * out the number panel, the T and M lists, the option boxes, the buttons and a hidden waiting
 * panel, then wires them. `Reducir` checks the options, locks the controls and starts
 * `ReducirTsiM` through `TrabajoLargo`. While the search runs, covers come back to the window
 * thread one hand-over at a time into `apuestasMejorReduccion_`, and cycle counts come back
 * through the shared atomic `ciclos_`. `Terminado` hides the panel and unlocks the controls, and
 * saving or viewing passes the cover through `ConEstrellasUnoYDos`.
 */
#include "ventanas/utilidades/frmTsiM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <mutex>

#include "motor/utilidades/tsim.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/ReservarLugar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/utilidades/ComunUtilidades.h"
#include "ventanas/utilidades/PiezasUtilidades.h"

using utilidades::Nombrado;
using utilidades::T;

frmTsiM::frmTsiM(int idioma, QWidget* padre) : QDialog(padre), idioma_(idioma)
{
    setObjectName(QStringLiteral("frmTsiM"));
    setWindowTitle(T(idioma, u"REDUCTOR T SI M", u"T IF M REDUCER"));
    QuitarMenuCerrar(this);
    // The worker object has this dialog as its Qt parent, and it is created before any `connect`
    // below uses it.
    trabajo_ = new TrabajoLargo(this);

    // Numbers.
    utilidades::PanelNumeros numeros = utilidades::CrearPanelNumeros(this, [this] { MarcasCambiadas(); });
    QFrame* picNumeros = numeros.panel;
    lblNumero_ = numeros.celdas;
    lblTipoCombinacion_ = numeros.lblTipoCombinacion;
    lblApuestasIniciales_ = numeros.lblApuestasIniciales;
    imgININumeros_ = Nombrado(new ImagenBoton(IconoPintado(Icono::Borrar), 20, picNumeros), "imgININumeros");
    imgININumeros_->setToolTip(T(idioma, u"Inicializa todos los números", u"Clears all numbers"));
    imgALLNumeros_ = Nombrado(new ImagenBoton(IconoPintado(Icono::MarcarTodo), 20, picNumeros), "imgALLNumeros");
    imgALLNumeros_->setToolTip(T(idioma, u"Selecciona todos los números", u"Select all numbers"));
    numeros.cabecera->addWidget(imgININumeros_);
    numeros.cabecera->addWidget(imgALLNumeros_);
    numeros.cabecera->addStretch(1);
    QFont negrita = font();
    negrita.setBold(true);

    // Options.
    auto* opciones = new QGridLayout;
    opciones->setVerticalSpacing(8);
    cboTipoReduccion_ = Nombrado(new QComboBox(this), "cboTipoReduccion");
    const char16_t* sufijos[] = {u" (n)", u" (n-1)", u" (n-2)", u" (n-3)", u" (n-4)"};
    // Entry i shows 5 - i with its suffix and carries 5 - i as data: index 0 is "5 (n)" with data
    // 5, and index 4 is "1 (n-4)" with data 1. `Reducir` and `ListasCambiadas` read the data, so
    // the text is only for display.
    for (int i = 0; i < 5; ++i) cboTipoReduccion_->addItem(QString::number(5 - i) + QString::fromUtf16(sufijos[i]), 5 - i);
    // Index 1 starts T at 4.
    cboTipoReduccion_->setCurrentIndex(1);
    cboM_ = Nombrado(new QComboBox(this), "cboM");
    // M runs from 5 down to 1 with the same value as text and data; index 1 starts it at 4, so the
    // label first reads "4 si 4".
    for (int m = 5; m >= 1; --m) cboM_->addItem(QString::number(m), m);
    cboM_->setCurrentIndex(1);
    opciones->addWidget(Nombrado(new QLabel(T(idioma, u"Tipo Reducción (T) :", u"Cover type (T) :"), this), "lblTitTipoReduccion"), 0, 0);
    opciones->addWidget(cboTipoReduccion_, 0, 1);
    opciones->addWidget(Nombrado(new QLabel(T(idioma, u"Garantía (M) :", u"Guarantees (M) :"), this), "lblTitTipoGarantia"), 1, 0);
    opciones->addWidget(cboM_, 1, 1);
    lblTipoReduccion_ = Nombrado(new QLabel(this), "lblTipoReduccion");
    QFont grande = font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 2.2);
    lblTipoReduccion_->setFont(grande);
    lblTipoReduccion_->setAlignment(Qt::AlignCenter);
    lblTipoReduccion_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    opciones->addWidget(lblTipoReduccion_, 2, 0, 1, 2);
    txtMejorReduccion_ = Nombrado(new QLineEdit(QStringLiteral("0"), this), "txtMejorReduccion");
    txtMejorReduccion_->setReadOnly(true);
    txtMejorReduccion_->setAlignment(Qt::AlignRight);
    opciones->addWidget(Nombrado(new QLabel(T(idioma, u"Mejor Reducción :", u"Best cover :"), this), "lblTitMejorReduccion"), 3, 0);
    opciones->addWidget(txtMejorReduccion_, 3, 1);
    chkActivarCiclos_ = Nombrado(new QCheckBox(this), "chkActivarCiclos");
    // Cycles start switched on; Random and Deep start switched off.
    chkActivarCiclos_->setChecked(true);
    chkAleatorio_ = Nombrado(new QCheckBox(this), "chkAleatorio");
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chkActivarCiclos_);
    marcas->addWidget(Nombrado(new QLabel(T(idioma, u"Ciclos", u"Cycles"), this), "lblTitCiclos"));
    marcas->addSpacing(16);
    marcas->addWidget(chkAleatorio_);
    marcas->addWidget(Nombrado(new QLabel(T(idioma, u"Aleatorio", u"Random"), this), "lblTitAleatorio"));
    marcas->addSpacing(16);
    chkProfundo_ = Nombrado(new QCheckBox(this), "chkProfundo");
    auto* lblTitProfundo = Nombrado(new QLabel(T(idioma, u"Profundo", u"Deep"), this), "lblTitProfundo");
    const QString ayudaProfundo =
        T(idioma, u"Tras la primera cobertura busca otras más pequeñas con la misma garantía hasta que se detiene",
          u"After the first cover it searches for smaller ones with the same guarantee until it is stopped");
    chkProfundo_->setToolTip(ayudaProfundo);
    lblTitProfundo->setToolTip(ayudaProfundo);
    marcas->addWidget(chkProfundo_);
    marcas->addWidget(lblTitProfundo);
    marcas->addStretch(1);
    opciones->addLayout(marcas, 4, 0, 1, 2);

    cmdReducir_ = Nombrado(new QPushButton(T(idioma, u"&Reducir", u"&Reduce"), this), "cmdReducir");
    cmdGuardarASCII_ = Nombrado(new QPushButton(T(idioma, u"&Guardar ASCII", u"&Save ASCII"), this), "cmdGuardarASCII");
    cmdVerBlocNotas_ = Nombrado(new QPushButton(T(idioma, u"Ver &Apuestas", u"&View Bets"), this), "cmdVerBlocNotas");
    cmdVolver_ = Nombrado(new QPushButton(T(idioma, u"&Volver", u"&Back"), this), "cmdVolver");
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {cmdReducir_, cmdGuardarASCII_, cmdVerBlocNotas_, cmdVolver_}) {
        // With auto-default off, a focused button does not become the dialog's default button, so
        // Enter does not press it.
        b->setAutoDefault(false);
        botones->addWidget(b);
    }

    // The waiting panel.
    picVentanaEspera_ = Nombrado(new QFrame(this), "picVentanaEspera");
    picVentanaEspera_->setFrameShape(QFrame::Panel);
    picVentanaEspera_->setFrameShadow(QFrame::Raised);
    auto* espera = new QGridLayout(picVentanaEspera_);
    lbltituloProgress_ = Nombrado(new QLabel(picVentanaEspera_), "lbltituloProgress");
    lbltituloProgress_->setFont(negrita);
    lbltituloProgress_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    lblCiclos_ = Nombrado(new QLabel(picVentanaEspera_), "lblCiclos");
    auto* picFondoProgressBar = Nombrado(new QFrame(picVentanaEspera_), "picFondoProgressBar");
    picFondoProgressBar->setFrameShape(QFrame::StyledPanel);
    auto* fondo = new QHBoxLayout(picFondoProgressBar);
    fondo->setContentsMargins(2, 2, 2, 2);
    lblProgressBar_ = Nombrado(new QProgressBar(picFondoProgressBar), "lblProgressBar");
    lblProgressBar_->setRange(0, 100);
    lblProgressBar_->setTextVisible(false);
    // 319 pixels is the existing comment's 4785 twips at 15 twips per pixel.
    lblProgressBar_->setFixedWidth(319);   // 4785 twips
    fondo->addWidget(lblProgressBar_);
    cmdStop_ = Nombrado(new ImagenBoton(IconoPintado(Icono::Detener), 32, picVentanaEspera_), "cmdStop");
    cmdStop_->setToolTip(T(idioma, u"Detener", u"Stop"));
    espera->addWidget(lbltituloProgress_, 0, 0);
    espera->addWidget(lblCiclos_, 1, 0);
    espera->addWidget(picFondoProgressBar, 2, 0);
    espera->addWidget(cmdStop_, 0, 1, 3, 1, Qt::AlignCenter);
    picVentanaEspera_->hide();
    ReservarLugar(picVentanaEspera_);   // the window keeps its size while a search runs

    auto* lblNota = Nombrado(new QLabel(T(idioma,
                                          u"Nota: las estrellas irán en generación al directo y se guardarán siempre la estrella 1 y 2.",
                                          u"Note: stars will be generated with values 1 and 2."),
                                        this),
                             "lblNota");
    lblNota->setWordWrap(true);
    lblNota->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));

    auto* derecha = new QVBoxLayout;
    derecha->addLayout(opciones);
    derecha->addSpacing(8);
    derecha->addLayout(botones);
    derecha->addStretch(1);
    derecha->addWidget(picVentanaEspera_);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(picNumeros);
    arriba->addSpacing(8);
    arriba->addLayout(derecha);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(arriba);
    principal->addWidget(lblNota);
    // The window takes its layout's size hint and cannot be resized by hand.
    principal->setSizeConstraint(QLayout::SetFixedSize);
    // The panel's width is fixed once, from its hint plus 40, after the layout is built. Longer
    // title or cycle texts then cannot widen the window while a search runs.
    picVentanaEspera_->setFixedWidth(picVentanaEspera_->sizeHint().width() + 40);

    connect(imgALLNumeros_, &QAbstractButton::clicked, this, [this] {
        // The counters are refreshed once, after every cell has been marked.
        for (CeldaMarca* c : lblNumero_) c->Marcar(true);
        MarcasCambiadas();
    });
    connect(imgININumeros_, &QAbstractButton::clicked, this, [this] {
        for (CeldaMarca* c : lblNumero_) c->Marcar(false);
        MarcasCambiadas();
    });
    // `activated` fires only on a choice made by the user, not on `setCurrentIndex`. That is why
    // the constructor calls `ListasCambiadas` itself at the end.
    connect(cboTipoReduccion_, &QComboBox::activated, this, &frmTsiM::ListasCambiadas);
    connect(cboM_, &QComboBox::activated, this, &frmTsiM::ListasCambiadas);
    connect(cmdReducir_, &QPushButton::clicked, this, &frmTsiM::Reducir);
    connect(cmdGuardarASCII_, &QPushButton::clicked, this, &frmTsiM::GuardarASCII);
    connect(cmdVerBlocNotas_, &QPushButton::clicked, this, &frmTsiM::VerApuestas);
    connect(cmdVolver_, &QPushButton::clicked, this, &frmTsiM::Volver);
    connect(cmdStop_, &QAbstractButton::clicked, this, &frmTsiM::Detener);
    connect(trabajo_, &TrabajoLargo::progreso, this, [this](const Progreso& p) {
        // A negative percentage leaves the bar where it is, but the cycle label is still refreshed
        // on every progress report.
        if (p.porcentaje >= 0) lblProgressBar_->setValue(p.porcentaje);
        MostrarCiclos();
    });
    connect(trabajo_, &TrabajoLargo::terminado, this, &frmTsiM::Terminado);

    // Fills the counters and the "T si M" label for the starting state.
    MarcasCambiadas();
    ListasCambiadas();
}

frmTsiM::~frmTsiM()
{
    // The work reads nothing of the window, but hands results to it: stop it first.
    trabajo_->Detener();
    trabajo_->Esperar();
}

bool frmTsiM::Buscando() const { return trabajo_->EnMarcha(); }

void frmTsiM::Detener() { trabajo_->Detener(); }

void frmTsiM::MarcasCambiadas()
{
    // The counters are driven only by how many number cells are marked.
    utilidades::MostrarContadores(static_cast<int>(utilidades::Marcados(lblNumero_).size()), idioma_,
                                  lblTipoCombinacion_, lblApuestasIniciales_);
}

void frmTsiM::ListasCambiadas()
{
    // T comes from the list's data and M from its text, which is the same number. The shown best
    // count returns to 0, while the stored cover is left as it is.
    lblTipoReduccion_->setText(QString::number(cboTipoReduccion_->currentData().toInt()) + T(idioma_, u" si ", u" if ") +
                               cboM_->currentText());
    txtMejorReduccion_->setText(QStringLiteral("0"));
}

void frmTsiM::Bloquear(bool bloqueado)
{
    // `cmdStop_` is not in this list, so it stays usable while everything else is locked.
    for (QWidget* w : std::initializer_list<QWidget*>{cboTipoReduccion_, cboM_, cmdReducir_, cmdGuardarASCII_,
                                                      cmdVerBlocNotas_, cmdVolver_, imgALLNumeros_, imgININumeros_,
                                                      chkActivarCiclos_, chkAleatorio_, chkProfundo_})
        w->setEnabled(!bloqueado);
    for (CeldaMarca* c : lblNumero_) c->setEnabled(!bloqueado);
}

void frmTsiM::Reducir()
{
    // A second press while a search runs is ignored.
    if (trabajo_->EnMarcha()) return;
    OpcionesTsiM o;
    o.t = cboTipoReduccion_->currentData().toInt();
    o.m = cboM_->currentData().toInt();
    // A guarantee above its condition is refused with message 74; for example, T = 5 with M = 4
    // never starts.
    if (o.m < o.t) {
        CajaMensaje::Error(this, Mensaje(74, idioma_));
        return;
    }
    o.numeros = utilidades::Marcados(lblNumero_);
    // A bet needs five numbers, so fewer than five marked cells stop here with message 9.
    if (o.numeros.size() < 5) {
        CajaMensaje::Aviso(this, Mensaje(9, idioma_));
        return;
    }
    o.ciclosActivos = chkActivarCiclos_->isChecked();
    o.aleatorio = chkAleatorio_->isChecked();
    o.profundo = chkProfundo_->isChecked();

    lbltituloProgress_->setText(T(idioma_, u"Reduciendo ...", u"Reducing ..."));
    Bloquear(true);
    // The displays are reset before the panel is shown, so it opens at 0 % and "Current cycle: 0".
    txtMejorReduccion_->setText(QStringLiteral("0"));
    lblProgressBar_->setValue(0);
    ciclos_->store(0);
    MostrarCiclos();
    picVentanaEspera_->show();

    // The lambda takes copies of the options, the work pointer and the shared counter. Changing
    // the controls later does not reach the running search, and the counter stays alive while the
    // work holds it.
    TrabajoLargo* trabajo = trabajo_;
    auto contador = ciclos_;
    trabajo_->Iniciar([this, trabajo, contador, o] {
        EventosReduccion ev;
        ev.progreso = trabajo->Callback();
        // The deep search can publish faster than the window shows: the work
        // keeps only the latest cover and queues at most one hand-over.
        struct Ultima {
            std::mutex cerrojo;
            MatrizBytes apuestas{5};
            int32_t cuenta = 0;
            bool pendiente = false;
        };
        // `Ultima` is shared between the worker's publications and the hand-over queued to the
        // window thread. The shared pointer keeps it alive while a hand-over is still pending.
        auto ultima = std::make_shared<Ultima>();
        // Each publication replaces the stored cover and count under the lock. If a hand-over is
        // already queued, it returns without queueing another, because the queued one will take
        // whatever is latest. The second argument is not used.
        ev.publicado = [this, trabajo, ultima](int32_t cuenta, int32_t, const MatrizBytes& apuestas) {
            {
                std::lock_guard<std::mutex> cerrojo(ultima->cerrojo);
                ultima->apuestas = apuestas;
                ultima->cuenta = cuenta;
                if (ultima->pendiente) return;
                ultima->pendiente = true;
            }
            // On the window thread, the latest cover is moved out under the lock and `pendiente`
            // is cleared, so the next publication queues again. For example, covers of 120, 118
            // and 115 published before the window runs give one hand-over, which shows 115.
            trabajo->EnHiloVentana([this, ultima] {
                std::lock_guard<std::mutex> cerrojo(ultima->cerrojo);
                apuestasMejorReduccion_ = std::move(ultima->apuestas);
                // After the move, the slot holds a fresh 5-column matrix instead of the moved-from
                // one.
                ultima->apuestas = MatrizBytes(5);
                txtMejorReduccion_->setText(QString::number(ultima->cuenta));
                ultima->pendiente = false;
            });
        };
        // Cycles can be very short: the counter is read with the progress, never queued per cycle.
        ev.cicloTerminado = [contador, trabajo](int32_t ciclos) {
            contador->store(ciclos, std::memory_order_relaxed);
            trabajo->Novedad();
            return !trabajo->DetencionPedida();
        };
        Aleatorio generador;
        ReducirTsiM(o, ev, generador);
    });
}

void frmTsiM::MostrarCiclos()
{
    // Shows the latest count stored by the work, which may be several cycles past the last
    // progress report.
    lblCiclos_->setText(T(idioma_, u"Ciclo actual: ", u"Current cycle: ") + QString::number(ciclos_->load()));
}

void frmTsiM::Terminado(const QString& error)
{
    // The final count is shown before the panel hides. An empty error string means the search
    // ended without error.
    MostrarCiclos();
    picVentanaEspera_->hide();
    Bloquear(false);
    if (!error.isEmpty()) CajaMensaje::Error(this, QStringLiteral("ERROR: ") + MotivoEnIdioma(error, idioma_));
}

void frmTsiM::GuardarASCII()
{
    // Message 2 is shown when no cover has been recorded yet.
    if (apuestasMejorReduccion_.Vacia()) {
        CajaMensaje::Error(this, Mensaje(2, idioma_));
        return;
    }
    // The cover holds rows of five numbers. What is saved is its `ConEstrellasUnoYDos` form, which
    // matches the note that stars 1 and 2 are always kept.
    utilidades::GuardarApuestasDialogo(this, idioma_, utilidades::ConEstrellasUnoYDos(apuestasMejorReduccion_),
                                       T(idioma_, u"Guardar las apuestas en Modo ASCII", u"Save the bets in ASCII mode"));
}

void frmTsiM::VerApuestas()
{
    if (apuestasMejorReduccion_.Vacia()) {
        CajaMensaje::Error(this, Mensaje(2, idioma_));
        return;
    }
    // The viewer gets the same starred bets under a fixed file name, together with the price of
    // one bet.
    utilidades::VerApuestasEnVisor(this, QStringLiteral("TORVESA_TSIM.txt"),
                                   utilidades::ConEstrellasUnoYDos(apuestasMejorReduccion_), idioma_, precio_);
}

void frmTsiM::Volver()
{
    // The window will not close while a search runs. Otherwise it releases the cover before
    // accepting.
    if (trabajo_->EnMarcha()) return;
    apuestasMejorReduccion_.Liberar();
    accept();
}
