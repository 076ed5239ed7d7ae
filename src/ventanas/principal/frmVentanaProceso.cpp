/*
 * Builds and drives the process window. The constructor lays out a grid of title and value labels,
 * a framed progress bar and the stop button. It fills in the conditioned count and its price and
 * starts a one-second timer that rewrites the time line. While the calculation runs it calls
 * MostrarProgreso, MostrarCiclos and Publicar. BuscarHastaDetener turns the bar into a busy bar,
 * and IniciarAjuste turns it back and hides the stop button. Terminar stops the timer, sets
 * detener_ and terminado_ and accepts; until terminado_ is set, reject does nothing.
 */
#include "ventanas/principal/frmVentanaProceso.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>

#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/comun/QuitarMenuCerrar.h"

namespace {

QString Texto(int idioma, const char16_t* es, const char16_t* en)
{
    // Spanish only when idioma is exactly 1; 2, 0 or any other value gives the English text.
    return QString::fromUtf16(idioma == 1 ? es : en);
}

QLabel* Titulo(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

// Value labels are bold and at least 120 px wide, so the value column keeps a width while its
// texts change.
QLabel* Valor(const char* nombre, QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setMinimumWidth(120);
    return l;
}

// A running time as "mm:ss", or "h:mm:ss" from the first hour.
QString Duracion(qint64 ms)
{
    // Negative times count as zero and the milliseconds are dropped. For example, 3,725,000 ms
    // gives s = 3725, minutes 3725/60%60 = 2 and seconds 5, so the text is "1:02:05"; 59,000 ms
    // gives "00:59".
    const qint64 s = std::max<qint64>(0, ms) / 1000;
    const QString mmss = QStringLiteral("%1:%2").arg(s / 60 % 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
    return s >= 3600 ? QString::number(s / 3600) + u':' + mmss : mmss;
}

}  // namespace

// precio_ is the price of one count: the bet's price times the star multiplier, for example 2.5 ×
// 3 = 7.5. Every price shown later is count × precio_.
frmVentanaProceso::frmVentanaProceso(int idioma, double precioApuesta, double multiplicador, bool ciclos,
                                     const QString& tipo, const QString& metodo, int32_t condicionadas, QWidget* padre)
    : QDialog(padre), idioma_(idioma), precio_(precioApuesta * multiplicador)
{
    setObjectName(QStringLiteral("frmVentanaProceso"));
    setWindowTitle(Texto(idioma, u"Reduciendo...", u"Reducing..."));
    // The close entry is given a check on terminado_, the same flag that reject tests.
    QuitarMenuCerrar(this, [this] { return terminado_; });
    setWindowModality(Qt::ApplicationModal);

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(12);
    lblTipo_ = Valor("lblTipo", this);
    lblMetodo_ = Valor("lblMetodo", this);
    lblApuestasVP_ = Valor("lblApuestasVP", this);
    lblPrecioVP_ = Valor("lblPrecioVP", this);
    lblCiclos_ = Valor("lblCiclos", this);
    lblTiempo_ = Valor("lblTiempo", this);
    // lblTiempo_ is built like the other values but set back to normal weight, so it is the only
    // value label that is not bold.
    QFont normal = lblTiempo_->font();
    normal.setBold(false);
    lblTiempo_->setFont(normal);
    rejilla->addWidget(Titulo("lblTitTipo", Texto(idioma, u"Tipo :", u"Type :"), this), 0, 0);
    rejilla->addWidget(lblTipo_, 0, 1);
    rejilla->addWidget(Titulo("lblTitMetodo", Texto(idioma, u"Método :", u"Method :"), this), 1, 0);
    rejilla->addWidget(lblMetodo_, 1, 1);
    rejilla->addWidget(Titulo("lblTitApuestas", Texto(idioma, u"Apuestas :", u"Bets :"), this), 2, 0);
    rejilla->addWidget(lblApuestasVP_, 2, 1);
    rejilla->addWidget(Titulo("lblTitPrecio", Texto(idioma, u"Precio :", u"Price :"), this), 3, 0);
    rejilla->addWidget(lblPrecioVP_, 3, 1);
    rejilla->addWidget(Titulo("lblTitCicloActual", Texto(idioma, u"Ciclo actual :", u"Current cycle :"), this), 4, 0);
    rejilla->addWidget(lblCiclos_, 4, 1);
    rejilla->addWidget(Titulo("lblTitTiempo", Texto(idioma, u"Tiempo :", u"Time :"), this), 5, 0);
    rejilla->addWidget(lblTiempo_, 5, 1);
    rejilla->setColumnStretch(1, 1);

    picFondoProgressBar_ = new QFrame(this);
    picFondoProgressBar_->setObjectName(QStringLiteral("picFondoProgressBar"));
    picFondoProgressBar_->setFrameShape(QFrame::StyledPanel);
    auto* fondo = new QHBoxLayout(picFondoProgressBar_);
    fondo->setContentsMargins(2, 2, 2, 2);
    lblProgressBar_ = new QProgressBar(picFondoProgressBar_);
    lblProgressBar_->setObjectName(QStringLiteral("lblProgressBar"));
    lblProgressBar_->setRange(0, 100);
    lblProgressBar_->setValue(0);
    lblProgressBar_->setTextVisible(false);
    lblProgressBar_->setFixedWidth(220);   // 3300 twips for 100 %
    fondo->addWidget(lblProgressBar_);

    cmdDETENER_ = new ImagenBoton(IconoPintado(Icono::Detener), 32, this);
    cmdDETENER_->setObjectName(QStringLiteral("cmdDETENER"));
    cmdDETENER_->setToolTip(Texto(idioma, u"Detener el proceso", u"Stop"));
    lblHastaDetener_ = Titulo("lblHastaDetener", QString(), this);
    lblHastaDetener_->setWordWrap(true);
    lblHastaDetener_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    lblHastaDetener_->hide();
    // Only with cycles is the "goes on until stopped" line shown from the start. It is also copied
    // into the tool tips of the cycle row and the stop button.
    if (ciclos) {
        // With cycles the search never ends by itself: the user stops it.
        const QString sigue = Texto(idioma, u"Con los ciclos activados la búsqueda sigue hasta que se detenga",
                                    u"With cycles on, the search goes on until it is stopped");
        lblHastaDetener_->setText(sigue);
        lblHastaDetener_->show();
        // The cycle title label is found again by the object name given to it a few lines above.
        for (QWidget* w : std::initializer_list<QWidget*>{lblCiclos_, findChild<QLabel*>(QStringLiteral("lblTitCicloActual"))})
            w->setToolTip(sigue);
        cmdDETENER_->setToolTip(Texto(idioma, u"Detener el proceso (con los ciclos activados la búsqueda sigue hasta que se detenga)",
                                      u"Stop (with cycles on, the search goes on until it is stopped)"));
    }
    connect(cmdDETENER_, &QAbstractButton::clicked, this, [this] {
        // Repeated clicks emit detencionPedida only once. After Terminar has set detener_, a click
        // emits nothing.
        if (detener_) return;
        detener_ = true;
        emit detencionPedida();
    });

    auto* abajo = new QHBoxLayout;
    abajo->addWidget(picFondoProgressBar_, 0, Qt::AlignVCenter);
    abajo->addStretch(1);
    abajo->addWidget(cmdDETENER_);

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(16, 14, 16, 12);
    principal->addLayout(rejilla);
    principal->addWidget(lblHastaDetener_);
    principal->addSpacing(8);
    principal->addLayout(abajo);
    // With a fixed size constraint the dialog takes its layout's size hint and cannot be resized
    // by the user.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    lblTipo_->setText(tipo);
    lblMetodo_->setText(metodo);
    lblApuestasVP_->setText(FormatoCuenta(condicionadas));
    // The tool tip stays empty until Publicar fills it with the cycle of the published cover.
    lblApuestasVP_->setToolTip(QString());
    lblPrecioVP_->setText(FormatoPrecio(condicionadas * precio_));
    lblCiclos_->setText(QStringLiteral("0"));

    // The time line, once a second while the window shows.
    inicio_.start();
    // Shows "00:00" at once, with no last-cover part, instead of waiting for the first tick.
    MostrarTiempo(0, -1);
    reloj_ = new QTimer(this);
    reloj_->setObjectName(QStringLiteral("relojTiempo"));
    reloj_->setInterval(1000);
    // Passes -1 while nothing has been published, so the timer leaves out the time since the last
    // cover.
    connect(reloj_, &QTimer::timeout, this,
            [this] { MostrarTiempo(inicio_.elapsed(), publicado_ ? mejora_.elapsed() : -1); });
    reloj_->start();
    // The longest line it will show, so that the window keeps its size.
    lblTiempo_->setMinimumWidth(lblTiempo_->fontMetrics().horizontalAdvance(
                                    Duracion(36000000) + Texto(idioma, u" (última mejora hace ", u" (last smaller cover ") +
                                    Duracion(36000000) + Texto(idioma, u")", u" ago)")) + 8);
}

void frmVentanaProceso::BuscarHastaDetener()
{
    sinFin_ = true;
    // A 0..0 range makes QProgressBar a busy indicator. sinFin_ makes MostrarProgreso ignore
    // percentages from then on.
    lblProgressBar_->setRange(0, 0);
    lblHastaDetener_->setText(Texto(idioma_, u"Busca coberturas menores hasta que pulse Detener",
                                    u"Looks for smaller covers until you press Stop"));
    lblHastaDetener_->show();
}

void frmVentanaProceso::MostrarTiempo(qint64 msDesdeInicio, qint64 msDesdeMejora)
{
    QString texto = Duracion(msDesdeInicio);
    // A negative time means no cover has been published yet, so only the running time is shown.
    if (msDesdeMejora >= 0)
        texto += Texto(idioma_, u" (última mejora hace ", u" (last smaller cover ") + Duracion(msDesdeMejora) +
                 Texto(idioma_, u")", u" ago)");
    lblTiempo_->setText(texto);
}

void frmVentanaProceso::MostrarProgreso(int porcentaje)
{
    if (sinFin_) return;
    // Out-of-range values are clamped: 120 shows as 100, and -5 shows as 0.
    lblProgressBar_->setValue(qBound(0, porcentaje, 100));
}

void frmVentanaProceso::MostrarCiclos(int32_t ciclos)
{
    lblCiclos_->setText(QString::number(ciclos));
}

void frmVentanaProceso::Publicar(int32_t cuenta, int32_t ciclo, bool precioSimple)
{
    // Setting publicado_ makes the timer start showing the time since the last cover. mejora_
    // restarts here, and the line is shown with 0 at once.
    publicado_ = true;
    mejora_.restart();
    MostrarTiempo(inicio_.elapsed(), 0);
    lblApuestasVP_->setText(FormatoCuenta(cuenta));
    lblApuestasVP_->setToolTip(Texto(idioma_, u"Obtenida en el ciclo: ", u"Cycle: ") + QString::number(ciclo));
    if (precioSimple) {
        // The plain price uses the default locale without group separators and the shortest
        // digits. For example, 1235 counts at 0.5 give "617.5 Euros", or "617,5 Euros" where the
        // comma is the decimal mark.
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        lblPrecioVP_->setText(locale.toString(cuenta * precio_, 'f', QLocale::FloatingPointShortest) +
                              QStringLiteral(" Euros"));
    } else {
        lblPrecioVP_->setText(FormatoPrecio(cuenta * precio_));
    }
}

void frmVentanaProceso::IniciarAjuste()
{
    // Clearing sinFin_ and restoring the 0..100 range lets MostrarProgreso move the bar again
    // during the adjustment.
    cmdDETENER_->hide();
    sinFin_ = false;
    lblHastaDetener_->hide();
    lblProgressBar_->setRange(0, 100);
    lblProgressBar_->setValue(0);
    setWindowTitle(Texto(idioma_, u"Ajustando Apuestas ...", u"Adjusting Bets ..."));
}

void frmVentanaProceso::Terminar()
{
    // Stopping the timer freezes the time line. Setting detener_ makes Detener() report true even
    // without a click. Setting terminado_ before accept lets the window close.
    reloj_->stop();
    lblProgressBar_->setRange(0, 100);
    lblProgressBar_->setValue(0);
    detener_ = true;
    terminado_ = true;
    accept();
}

void frmVentanaProceso::reject()
{
    // Escape and the frame: only once the work has ended.
    if (terminado_) QDialog::reject();
}
