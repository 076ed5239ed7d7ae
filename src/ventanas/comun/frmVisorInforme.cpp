#include "ventanas/comun/frmVisorInforme.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "ventanas/comun/CajaMensaje.h"

frmVisorInforme::frmVisorInforme(const QString& ruta, const QString& texto, int idioma, QWidget* padre)
    : QDialog(padre), ruta_(ruta), idioma_(idioma)
{
    auto T = [idioma](const char16_t* es, const char16_t* en) { return QString::fromUtf16(idioma == 1 ? es : en); };
    setObjectName(QStringLiteral("frmVisorInforme"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowTitle(QFileInfo(ruta).fileName());

    auto* txtInforme = new QPlainTextEdit(this);
    txtInforme->setObjectName(QStringLiteral("txtInforme"));
    txtInforme->setReadOnly(true);
    txtInforme->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInforme->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtInforme->setPlainText(texto);

    auto* cmdEditor = new QPushButton(T(u"Abrir en el editor del sistema", u"Open in the system editor"), this);
    cmdEditor->setObjectName(QStringLiteral("cmdEditor"));
    cmdEditor->setAutoDefault(false);
    auto* cmdVolver = new QPushButton(T(u"&Volver", u"&Back"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    connect(cmdEditor, &QPushButton::clicked, this, &frmVisorInforme::AbrirEnEditor);
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::close);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdEditor);
    botones->addStretch(1);
    botones->addWidget(cmdVolver);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(txtInforme);
    principal->addLayout(botones);

    const QFontMetrics fm(txtInforme->font());
    resize(fm.horizontalAdvance(QString(72, u'0')) + 60, fm.lineSpacing() * 36 + 60);
}

void frmVisorInforme::AbrirEnEditor()
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(ruta_))) return;
    const QString texto = idioma_ == 1
                              ? QStringLiteral("ERROR: EL SISTEMA NO TIENE NINGUN PROGRAMA PARA ABRIR EL FICHERO (")
                              : QStringLiteral("ERROR: THE SYSTEM HAS NO PROGRAM TO OPEN THE FILE (");
    CajaMensaje::Error(this, texto + QDir::toNativeSeparators(ruta_) + QLatin1Char(')'));
}
