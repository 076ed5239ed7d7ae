/*
 * Builds the read-only report viewer and the helper that writes a report and opens a viewer on it.
 * EscribirYMostrarInforme first writes the text through EscribirInforme, then reads the file back
 * from RutaInforme and passes its path and contents to the constructor. If either step fails, it
 * shows message 8 with the reason and returns null. The viewer deletes itself when closed, so the
 * returned pointer is valid only until then. The editor button passes the stored path and language
 * to AbrirSistema::AbrirFichero.
 */
#include "ventanas/comun/frmVisorInforme.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/informes/FicheroInforme.h"
#include "ventanas/comun/AbrirSistema.h"
#include "ventanas/comun/CajaMensaje.h"

frmVisorInforme::frmVisorInforme(const QString& ruta, const QString& texto, int idioma, QWidget* padre)
    : QDialog(padre), ruta_(ruta), idioma_(idioma)
{
    // T picks the Spanish text when idioma is 1 and the English text for any other value.
    auto T = [idioma](const char16_t* es, const char16_t* en) { return QString::fromUtf16(idioma == 1 ? es : en); };
    setObjectName(QStringLiteral("frmVisorInforme"));
    // Closing through Back deletes the dialog, so no caller may use the pointer after the window
    // has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowTitle(TituloInforme(ruta, idioma));

    auto* txtInforme = new QPlainTextEdit(this);
    txtInforme->setObjectName(QStringLiteral("txtInforme"));
    txtInforme->setReadOnly(true);
    txtInforme->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInforme->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtInforme->setPlainText(texto);

    auto* cmdEditor = new QPushButton(T(u"Abrir en el editor del sistema", u"Open in the system editor"), this);
    cmdEditor->setObjectName(QStringLiteral("cmdEditor"));
    // A QDialog makes push buttons auto-default; turning that off keeps Enter from opening the
    // system editor.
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
    // The window is sized to fit 72 digits of the fixed font and 36 lines, plus 60 pixels each way
    // for the margins and the button row.
    resize(fm.horizontalAdvance(QString(72, u'0')) + 60, fm.lineSpacing() * 36 + 60);
}

void frmVisorInforme::AbrirEnEditor()
{
    AbrirSistema::AbrirFichero(this, idioma_, ruta_);
}

frmVisorInforme* EscribirYMostrarInforme(QWidget* padre, int idioma, const QString& nombre, const QString& texto)
{
    QString error;
    if (!EscribirInforme(nombre, texto, &error)) {
        CajaMensaje::Error(padre, ConMotivo(Mensaje(8, idioma), error, idioma));
        return nullptr;
    }
    // The viewer shows the file as it now stands on disk.
    QFile fichero(RutaInforme(nombre));
    if (!fichero.open(QIODevice::ReadOnly)) {
        CajaMensaje::Error(padre, ConMotivo(Mensaje(8, idioma), fichero.errorString(), idioma));
        return nullptr;
    }
    // The contents are decoded as UTF-8, and the path kept for the editor button is the one that
    // was actually opened.
    auto* visor = new frmVisorInforme(fichero.fileName(), QString::fromUtf8(fichero.readAll()), idioma, padre);
    visor->show();
    return visor;
}
