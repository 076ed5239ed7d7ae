/*
 * Builds the about dialog's labels, including a clickable web-address label, and animates kPuntos
 * white dots over a painted black background. The constructor scatters the dots to the left of the
 * window. The timer, started in showEvent and stopped in hideEvent, calls Avanzar every 33 ms.
 * Avanzar moves each dot right by a step proportional to its size and recycles those past the
 * right edge, and paintEvent draws the ones that have come into view.
 */
#include "ventanas/acerca/frmAcercaDe.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ventanas/acerca/Dibujos.h"
#include "ventanas/comun/AbrirSistema.h"

namespace {

// Step per tick is size / 4: a dot of size 3 moves 0.75 px per tick, about 23 px a second.
constexpr double kDivisorVelocidad = 4.0;

// A label that opens the web address when clicked (a failure is reported, as Help -> Web does).
class EnlaceWeb : public QLabel {
public:
    EnlaceWeb(const QString& web, int idioma, QWidget* padre) : QLabel(web, padre), web_(web), idioma_(idioma)
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Only a left-button release opens it. The window is the parent for any failure message,
        // and idioma_ picks its language.
        if (e->button() == Qt::LeftButton) AbrirSistema::AbrirAvisando(window(), idioma_, QUrl(web_));
    }

private:
    QString web_;
    int idioma_;
};

// Makes a label centred white text on a transparent background, so the painted black shows
// through. It returns the label, so creating and styling fit in one expression.
QLabel* Blanco(QLabel* l, int puntos, bool negrita)
{
    QFont f = l->font();
    f.setPointSize(puntos);
    f.setBold(negrita);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

frmAcercaDe::frmAcercaDe(int idioma, const QString& version, const QString& web, QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmAcercaDe"));
    // Language 1 gives Spanish; any other value gives English.
    setWindowTitle(idioma == 1 ? QStringLiteral("Acerca de ...") : QStringLiteral("About ..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Fixed, so the width and height the dots are spread over stay those they are drawn in.
    setFixedSize(460, 300);
    setAutoFillBackground(false);

    auto* picLogo = new QLabel(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setPixmap(DibujoLogo(96));
    picLogo->setAlignment(Qt::AlignCenter);
    picLogo->setStyleSheet(QStringLiteral("background: transparent;"));

    auto* lblPrograma = Blanco(new QLabel(QStringLiteral("TORVESAPLUS ") + version, this), 20, true);
    lblPrograma->setObjectName(QStringLiteral("lblPrograma"));
    auto* lblFecha = Blanco(new QLabel(QStringLiteral("24/09/2016"), this), 10, false);
    lblFecha->setObjectName(QStringLiteral("lblFecha"));
    auto* lblLinkZelmora = Blanco(new EnlaceWeb(web, idioma, this), 10, false);
    lblLinkZelmora->setObjectName(QStringLiteral("lblLinkZelmora"));
    // Replaces the whole sheet that Blanco set, adding the underline.
    lblLinkZelmora->setStyleSheet(QStringLiteral("color: white; background: transparent; text-decoration: underline;"));
    lblLinkZelmora->setToolTip((idioma == 1 ? QStringLiteral("Ir a ") : QStringLiteral("Go to ")) + web);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(20, 24, 20, 20);
    capa->addWidget(picLogo);
    capa->addSpacing(6);
    capa->addWidget(lblPrograma);
    capa->addWidget(lblFecha);
    capa->addStretch(1);
    capa->addWidget(lblLinkZelmora);

    puntos_.resize(kPuntos);
    for (Punto& p : puntos_) {
        // Each dot starts up to one window width left of the edge, so the dots come in over time
        // rather than together. The size is 0–3 px.
        p.x = -Azar() * width();
        p.y = Azar() * height();
        p.tamano = Azar() * 3;
    }
    reloj_.setInterval(33);
    connect(&reloj_, &QTimer::timeout, this, &frmAcercaDe::Avanzar);
}

double frmAcercaDe::Azar()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(azar_);
}

void frmAcercaDe::Recolocar(Punto& p)
{
    p.x = -Azar() * width();
    p.y = Azar() * height();
    p.tamano = Azar() * 3;
}

void frmAcercaDe::Avanzar()
{
    for (Punto& p : puntos_) {
        // A dot below -5 also jumps 10 px per tick, so even a tiny dot far to the left arrives
        // soon: from -460 it reaches -5 in about 46 ticks.
        if (p.x < -5) p.x += 10;
        p.x += p.tamano / kDivisorVelocidad;
        // Past the right edge, the dot restarts left of the window with a new height and size.
        if (p.x > width()) Recolocar(p);
    }
    update();
}

void frmAcercaDe::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::black);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::white);
    // Only dots at least partly inside (x ≥ -size) are drawn, with a diameter equal to their size.
    for (const Punto& p : puntos_)
        if (p.x >= -p.tamano) pintor.drawEllipse(QPointF(p.x, p.y), p.tamano / 2, p.tamano / 2);
}

void frmAcercaDe::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    reloj_.start();
}

void frmAcercaDe::hideEvent(QHideEvent* e)
{
    // Stopped before the base handling, so no tick updates a hidden dialog.
    reloj_.stop();
    QDialog::hideEvent(e);
}
