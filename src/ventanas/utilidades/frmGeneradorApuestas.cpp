/*
 * Builds the random bet generator dialog and runs each generation. The player marks numbers in a
 * 50-cell panel and stars in a 12-cell grid and types a count. Generar checks these options with
 * ComprobarGenerador and hands a copy to the TrabajoLargo job, which runs GenerarApuestas off the
 * dialog and fills a shared MatrizBytes held in enCurso_. Terminado moves that result into
 * generadas_, unlocks the controls and shows the bets in the viewer; the save button then writes
 * generadas_. Bloquear keeps the commands disabled while the job runs, so only one generation is
 * ever in flight.
 */
#include "ventanas/utilidades/frmGeneradorApuestas.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "motor/combinatoria.h"
#include "motor/utilidades/generador.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/FiltroTeclaCaja.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/utilidades/ComunUtilidades.h"
#include "ventanas/utilidades/PiezasUtilidades.h"

using utilidades::Nombrado;
using utilidades::T;

frmGeneradorApuestas::frmGeneradorApuestas(int idioma, QWidget* padre) : QDialog(padre), idioma_(idioma)
{
    setObjectName(QStringLiteral("frmGeneradorApuestas"));
    setWindowTitle(T(idioma, u"GENERAR APUESTAS ALEATORIAS POR NUMEROS", u"GENERATE RANDOM BETS FROM NUMBERS"));
    QuitarMenuCerrar(this);
    // The job is a child of the dialog; the destructor stops it and waits for it before the
    // members it uses go away.
    trabajo_ = new TrabajoLargo(this);

    // Numbers.
    utilidades::PanelNumeros numeros = utilidades::CrearPanelNumeros(this, [this] { MarcasCambiadas(); });
    QFrame* picNumeros = numeros.panel;
    lblNumero_ = numeros.celdas;
    lblTipoCombinacion_ = numeros.lblTipoCombinacion;
    lblApuestasIniciales_ = numeros.lblApuestasIniciales;
    imgININumeros_ = Nombrado(new ImagenBoton(IconoPintado(Icono::Borrar), 20, picNumeros), "imgININumeros");
    imgININumeros_->setToolTip(T(idioma, u"Inicializa todos los números", u"Clears all numbers"));
    cmdAlazar_ = Nombrado(new QPushButton(T(idioma, u"Azar", u"Random"), picNumeros), "cmdAlazar");
    cmdAlazar_->setToolTip(T(idioma, u"Genera X números al azar", u"Generates X random numbers"));
    cmdAlazar_->setAutoDefault(false);
    cboNumeros_ = Nombrado(new QComboBox(picNumeros), "cboNumeros");
    // Each item carries its number as data, which NumerosAlAzar reads. Index 4 is the item 5, the
    // default count of random numbers.
    for (int i = 1; i <= 50; ++i) cboNumeros_->addItem(QString::number(i), i);
    cboNumeros_->setCurrentIndex(4);
    numeros.cabecera->addWidget(imgININumeros_);
    numeros.cabecera->addStretch(1);
    numeros.cabecera->addWidget(cmdAlazar_);
    numeros.cabecera->addWidget(cboNumeros_);

    // Stars.
    auto* picEstrellas = Nombrado(new QFrame(this), "picEstrellas");
    picEstrellas->setFrameShape(QFrame::StyledPanel);
    auto* rejillaEstrellas = new QGridLayout(picEstrellas);
    rejillaEstrellas->setSpacing(2);
    lblEstrella_ = utilidades::CrearRejilla("lblEstrella", 12, 4, rejillaEstrellas, picEstrellas);

    // Count, note, progress and commands.
    txtApuestas_ = Nombrado(new QLineEdit(QStringLiteral("1"), this), "txtApuestas");
    txtApuestas_->setMaxLength(8);
    txtApuestas_->setAlignment(Qt::AlignRight);
    // Sized for ten digits plus a 12-pixel margin, a little wider than the 8 characters the box
    // accepts.
    txtApuestas_->setFixedWidth(txtApuestas_->fontMetrics().horizontalAdvance(QString(10, u'0')) + 12);
    AplicarFiltroTecla(txtApuestas_, 1);
    auto* cuenta = new QHBoxLayout;
    cuenta->addWidget(Nombrado(new QLabel(T(idioma, u"Nº Apuestas a Generar :", u"No. of Bets to Generate :"), this),
                               "lblTitNumeroApuestasaGenerar"));
    cuenta->addWidget(txtApuestas_);
    cuenta->addStretch(1);
    auto* lblNota = Nombrado(new QLabel(T(idioma, u"Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.",
                                          u"Note: exactly 2 stars must be selected."),
                                        this),
                             "lblNota");
    lblNota->setWordWrap(true);
    lblNota->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    auto* picFondoProgressBar = Nombrado(new QFrame(this), "picFondoProgressBar");
    picFondoProgressBar->setFrameShape(QFrame::StyledPanel);
    auto* fondo = new QHBoxLayout(picFondoProgressBar);
    fondo->setContentsMargins(2, 2, 2, 2);
    lblProgressBar_ = Nombrado(new QProgressBar(picFondoProgressBar), "lblProgressBar");
    lblProgressBar_->setRange(0, 100);
    lblProgressBar_->setValue(0);
    lblProgressBar_->setTextVisible(false);
    fondo->addWidget(lblProgressBar_);

    cmdGenerar_ = Nombrado(new QPushButton(T(idioma, u"&Generar", u"&Generate"), this), "cmdGenerar");
    cmdGuardarASCII_ = Nombrado(new QPushButton(T(idioma, u"&Guardar ASCII", u"&Save ASCII"), this), "cmdGuardarASCII");
    cmdGuardarASCII_->setToolTip(T(idioma, u"Guardar las apuestas generadas", u"Save the generated bets"));
    cmdGuardarASCII_->setEnabled(false);
    cmdVolver_ = Nombrado(new QPushButton(T(idioma, u"&Volver", u"&Back"), this), "cmdVolver");
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton* b : {cmdGenerar_, cmdGuardarASCII_, cmdVolver_}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(picEstrellas, 0, Qt::AlignHCenter);
    derecha->addSpacing(8);
    derecha->addLayout(cuenta);
    derecha->addWidget(lblNota);
    derecha->addStretch(1);
    derecha->addWidget(picFondoProgressBar);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(picNumeros);
    arriba->addSpacing(8);
    arriba->addLayout(derecha);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(arriba);
    principal->addLayout(botones);
    principal->setSizeConstraint(QLayout::SetFixedSize);

    // Star cells get no callback, so marking stars leaves the counters alone; those counters count
    // numbers only.
    utilidades::ConectarCeldas(lblEstrella_, this, {});
    connect(imgININumeros_, &QAbstractButton::clicked, this, [this] {
        for (CeldaMarca* c : lblNumero_) c->Marcar(false);
        MarcasCambiadas();
    });
    connect(cmdAlazar_, &QPushButton::clicked, this, &frmGeneradorApuestas::NumerosAlAzar);
    connect(cmdGenerar_, &QPushButton::clicked, this, &frmGeneradorApuestas::Generar);
    connect(cmdGuardarASCII_, &QPushButton::clicked, this, [this] {
        utilidades::GuardarApuestasDialogo(this, idioma_, generadas_,
                                           T(idioma_, u"Guardar las apuestas en Modo ASCII", u"Save the bets in ASCII mode"));
    });
    connect(cmdVolver_, &QPushButton::clicked, this, [this] {
        // Back does nothing while a generation runs, so the dialog cannot be accepted halfway
        // through one.
        if (!trabajo_->EnMarcha()) accept();
    });
    connect(trabajo_, &TrabajoLargo::progreso, this, [this](const Progreso& p) {
        // Negative percentages leave the bar where it is.
        if (p.porcentaje >= 0) lblProgressBar_->setValue(p.porcentaje);
    });
    connect(trabajo_, &TrabajoLargo::terminado, this, &frmGeneradorApuestas::Terminado);
    MarcasCambiadas();
}

frmGeneradorApuestas::~frmGeneradorApuestas()
{
    // Stop first, then wait: the worker lambda holds raw pointers to trabajo_ and aleatorio_, so
    // it must have finished before they are destroyed.
    trabajo_->Detener();
    trabajo_->Esperar();
}

bool frmGeneradorApuestas::Generando() const { return trabajo_->EnMarcha(); }

void frmGeneradorApuestas::MarcasCambiadas()
{
    // Only the marked numbers feed the combination type and the initial bet count.
    utilidades::MostrarContadores(static_cast<int>(utilidades::Marcados(lblNumero_).size()), idioma_,
                                  lblTipoCombinacion_, lblApuestasIniciales_);
}

void frmGeneradorApuestas::NumerosAlAzar()
{
    for (CeldaMarca* c : lblNumero_) c->Marcar(false);
    // The generator is reseeded from the clock on every press, so repeated presses give different
    // draws.
    aleatorio_.SembrarReloj();
    // The drawn values are 1-based, 1 to 50: a drawn 1 marks cell index 0, and 50 marks index 49.
    for (int n : MarcasAlAzar(cboNumeros_->currentData().toInt(), 50, aleatorio_)) lblNumero_[static_cast<std::size_t>(n - 1)]->Marcar(true);
    MarcasCambiadas();
}

void frmGeneradorApuestas::Bloquear(bool bloqueado)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmdGenerar_, cmdVolver_, cmdAlazar_, txtApuestas_, cboNumeros_})
        w->setEnabled(!bloqueado);
    // Save stays off while locked and whenever there are no generated bets to write.
    cmdGuardarASCII_->setEnabled(!bloqueado && !generadas_.Vacia());
}

void frmGeneradorApuestas::Generar()
{
    // Ignores a second press while a generation is still running.
    if (trabajo_->EnMarcha()) return;
    OpcionesGenerador o;
    o.numeros = utilidades::Marcados(lblNumero_);
    o.estrellas = utilidades::Marcados(lblEstrella_);
    const QString texto = txtApuestas_->text().trimmed();
    bool ok = false;
    const qlonglong cuenta = texto.toLongLong(&ok);
    // Empty or unparsable text becomes 0, which is not a positive count, so the check below turns
    // it away.
    o.apuestas = ok ? cuenta : 0;
    switch (ComprobarGenerador(o)) {
    case EstadoGenerador::PocosNumeros:
        CajaMensaje::Aviso(this, Mensaje(9, idioma_));
        return;
    case EstadoGenerador::CuentaNoPositiva:
        CajaMensaje::Error(this, Mensaje(15, idioma_));
        return;
    case EstadoGenerador::EstrellasNoDos:
        CajaMensaje::Aviso(this, Mensaje(17, idioma_));
        return;
    case EstadoGenerador::DemasiadasApuestas:
        // The message quotes the limit computed from the count of marked numbers taken 5 at a
        // time, placed between texts 18 and 19.
        CajaMensaje::Error(this, Mensaje(18, idioma_) +
                                     FormatoCuenta(NumeroCombinaciones(static_cast<int>(o.numeros.size()), 5)) +
                                     Mensaje(19, idioma_));
        return;
    default:
        break;
    }
    Bloquear(true);
    lblProgressBar_->setValue(0);
    aleatorio_.SembrarReloj();
    // The result is shared between the worker and enCurso_, so it stays alive even if the job
    // outlives this call. The lambda captures copies of the options and raw pointers, never this.
    auto resultado = std::make_shared<MatrizBytes>(7);
    enCurso_ = resultado;
    TrabajoLargo* trabajo = trabajo_;
    Aleatorio* aleatorio = &aleatorio_;
    trabajo_->Iniciar([o, resultado, trabajo, aleatorio] {
        ResultadoGenerador r = GenerarApuestas(o, *aleatorio, trabajo->Callback());
        *resultado = std::move(r.apuestas);
    });
}

void frmGeneradorApuestas::Terminado(const QString& error)
{
    if (!error.isEmpty()) {
        CajaMensaje::Error(this, QStringLiteral("ERROR: ") + MotivoEnIdioma(error, idioma_));
    } else if (enCurso_ && !enCurso_->Vacia()) {
        // generadas_ is replaced only after a run without error that produced bets. An empty
        // result keeps the bets of the previous generation.
        generadas_ = std::move(*enCurso_);
    }
    // Drops the dialog's share of the buffer whether the run succeeded or not.
    enCurso_.reset();
    lblProgressBar_->setValue(0);
    Bloquear(false);
    // The viewer opens only after a run without error that left bets to show, with the price set
    // through EstablecerPrecio (2.5 by default).
    if (error.isEmpty() && !generadas_.Vacia())
        utilidades::VerApuestasEnVisor(this, QStringLiteral("TORVESA_GENERADAS.txt"), generadas_, idioma_, precio_);
}
