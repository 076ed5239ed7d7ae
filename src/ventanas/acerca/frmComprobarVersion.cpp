/*
 * Builds the version-check dialog and runs one asynchronous check at a time through a
 * ComprobadorVersion owned by the dialog. Comprobar clears the boxes, shows the waiting label and
 * disables its button. It then starts the check with the address, the shown version, the web
 * address, the language and the time-out. The checker's terminado signal brings the result to
 * Mostrar, which colours and fills the boxes, re-enables the button and emits comprobado. The
 * address starts as DireccionFicheroVersion(web) and can be replaced before a check.
 */
#include "ventanas/acerca/frmComprobarVersion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "nucleo/Programa.h"
#include "nucleo/acerca/ComprobacionVersion.h"

namespace {

// Language 1 takes the Spanish text and any other value the English one. UTF-16 literals keep
// accented letters intact.
QString Texto(int idioma, const char16_t* es, const char16_t* en)
{
    return QString::fromUtf16(idioma == 1 ? es : en);
}

// Sets the object name and returns the same widget, so creating, naming and assigning fit in one
// expression.
template <class T>
T* Nombrado(T* w, const char* nombre)
{
    w->setObjectName(QLatin1String(nombre));
    return w;
}

}  // namespace

frmComprobarVersion::frmComprobarVersion(int idioma, const QString& version, const QString& web, QWidget* padre)
    : QDialog(padre), idioma_(idioma), web_(web), direccion_(DireccionFicheroVersion(web)),
      comprobador_(new ComprobadorVersion(this))
{
    setObjectName(QStringLiteral("frmComprobarVersion"));
    setWindowTitle(Texto(idioma, u"Comprobar versión", u"Check version"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* lblVersion = Nombrado(new QLabel(Texto(idioma, u"Versión Actual", u"Current Version"), this), "lblVersion");
    auto* lblEstado = Nombrado(new QLabel(Texto(idioma, u"Estado", u"Status"), this), "lblEstado");
    auto* lblNovedades = Nombrado(new QLabel(Texto(idioma, u"Novedades", u"News"), this), "lblNovedades");
    // The version compared is read from this box when a check starts.
    txtVersion_ = Nombrado(new QLineEdit(version, this), "txtVersion");
    txtVersion_->setReadOnly(true);
    txtVersion_->setFixedWidth(90);
    txtEstado_ = Nombrado(new QPlainTextEdit(this), "txtEstado");
    txtNovedades_ = Nombrado(new QPlainTextEdit(this), "txtNovedades");
    for (QPlainTextEdit* caja : {txtEstado_, txtNovedades_}) caja->setReadOnly(true);
    txtEstado_->setFixedHeight(74);
    txtNovedades_->setFixedHeight(120);
    lblComprobando_ = Nombrado(new QLabel(Texto(idioma, u"Comprobando ...", u"Checking ..."), this), "lblComprobando");
    lblComprobando_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160); font-weight: bold;"));
    lblComprobando_->hide();
    cmdComprobar_ = Nombrado(new QPushButton(Texto(idioma, u"Comprobar", u"Check"), this), "cmdComprobar");
    auto* cmdVolver = Nombrado(new QPushButton(Texto(idioma, u"&Volver", u"&Back"), this), "cmdVolver");
    // Neither button is auto-default, so Enter doesn't press either one.
    for (QPushButton* b : {cmdComprobar_, cmdVolver}) b->setAutoDefault(false);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(lblVersion, 0, 0);
    rejilla->addWidget(txtVersion_, 0, 1, Qt::AlignLeft);
    rejilla->addWidget(lblComprobando_, 0, 2, Qt::AlignRight);
    rejilla->addWidget(lblEstado, 1, 0, Qt::AlignTop);
    rejilla->addWidget(txtEstado_, 1, 1, 1, 2);
    rejilla->addWidget(lblNovedades, 2, 0, Qt::AlignTop);
    rejilla->addWidget(txtNovedades_, 2, 1, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdComprobar_);
    botones->addWidget(cmdVolver);
    rejilla->addLayout(botones, 3, 0, 1, 3);
    // The third column is at least 300 px, widening the status and news boxes that span columns
    // 1–2.
    rejilla->setColumnMinimumWidth(2, 300);

    connect(cmdComprobar_, &QPushButton::clicked, this, &frmComprobarVersion::Comprobar);
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::accept);
    connect(comprobador_, &ComprobadorVersion::terminado, this, &frmComprobarVersion::Mostrar);
    // Fixed at the layout's preferred size, so the window can't be resized.
    setFixedSize(sizeHint());
}

void frmComprobarVersion::Comprobar()
{
    // A second request while a check runs is ignored; the button is also disabled then.
    if (comprobador_->Comprobando()) return;
    txtEstado_->clear();
    txtNovedades_->clear();
    lblComprobando_->show();
    cmdComprobar_->setEnabled(false);
    // The result arrives later through terminado and Mostrar, so the window keeps handling events
    // meanwhile.
    comprobador_->Comprobar(direccion_, txtVersion_->text(), web_, idioma_, tiempoMaximoMs_);
}

void frmComprobarVersion::Mostrar(const EstadoVersion& estado)
{
    QPalette paleta = txtEstado_->palette();
    // Green when the version is up to date, red otherwise.
    paleta.setColor(QPalette::Text, estado.alDia ? QColor(0, 128, 0) : QColor(192, 0, 0));
    txtEstado_->setPalette(paleta);
    // The box shows lines; the status keeps its CR LF line ends for whoever copies it.
    txtEstado_->setPlainText(QString(estado.texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The news gets the same CR LF to LF conversion for display.
    txtNovedades_->setPlainText(QString(estado.novedades).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblComprobando_->hide();
    cmdComprobar_->setEnabled(true);
    // Emitted after the boxes are filled, so listeners see the final text.
    emit comprobado();
}
