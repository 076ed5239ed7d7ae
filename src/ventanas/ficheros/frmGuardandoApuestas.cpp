/*
 * Runs a large bet save behind a modal progress window. Guardar writes small sets directly; for
 * larger ones it builds the window and runs exec(). showEvent then starts GuardarApuestasASCII on
 * a TrabajoLargo worker, whose progress callback drives the bar through Mostrar. Terminado sorts
 * the outcome and ends the dialog; until then, reject and closeEvent only ask the work to stop.
 * The window lives on Guardar's stack, and exec() returns only after terminado(), so the matrix
 * reference outlives the work.
 */
#include "ventanas/ficheros/frmGuardandoApuestas.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

#include "nucleo/ficheros/EscribirApuestas.h"
#include "ventanas/comun/TrabajoLargo.h"

namespace {

QString T(int idioma, const char16_t* es, const char16_t* en) { return QString::fromUtf16(idioma == 1 ? es : en); }

}  // namespace

ResultadoGuardado frmGuardandoApuestas::Guardar(QWidget* padre, const QString& ruta, const MatrizBytes& apuestas,
                                                int formato, int separador, int idioma, QString* error,
                                                std::size_t umbral)
{
    // Below the threshold the save runs on the calling thread, with no progress and no way to
    // cancel, so it never reports Cancelado.
    if (apuestas.Filas() < umbral) {
        return GuardarApuestasASCII(ruta, apuestas, formato, separador, error) ? ResultadoGuardado::Guardado
                                                                              : ResultadoGuardado::Fallido;
    }
    frmGuardandoApuestas ventana(ruta, apuestas, formato, separador, idioma, padre);
    ventana.exec();
    // error_ is filled only for Fallido, so after a save or a cancel the caller's error text is
    // left empty.
    if (error) *error = ventana.error_;
    return ventana.resultado_;
}

frmGuardandoApuestas::frmGuardandoApuestas(const QString& ruta, const MatrizBytes& apuestas, int formato, int separador,
                                           int idioma, QWidget* padre)
    : QDialog(padre), ruta_(ruta), apuestas_(apuestas), formato_(formato), separador_(separador)
{
    setObjectName(QStringLiteral("frmGuardandoApuestas"));
    setWindowTitle(QStringLiteral("TORVESA"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    auto* lblGuardando = new QLabel(T(idioma, u"Guardando las apuestas ...", u"Saving the tickets ..."), this);
    lblGuardando->setObjectName(QStringLiteral("lblGuardando"));
    auto* lblFichero = new QLabel(ruta, this);
    lblFichero->setObjectName(QStringLiteral("lblFichero"));
    barra_ = new QProgressBar(this);
    barra_->setObjectName(QStringLiteral("barraGuardado"));
    barra_->setRange(0, 100);
    barra_->setValue(0);
    barra_->setMinimumWidth(320);
    cmdCancelar_ = new QPushButton(T(idioma, u"&Cancelar", u"&Cancel"), this);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmGuardandoApuestas::reject);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lblGuardando);
    columna->addWidget(lblFichero);
    columna->addWidget(barra_);
    columna->addWidget(cmdCancelar_, 0, Qt::AlignRight);
    columna->setSizeConstraint(QLayout::SetFixedSize);

    trabajo_ = new TrabajoLargo(this);
    connect(trabajo_, &TrabajoLargo::progreso, this, &frmGuardandoApuestas::Mostrar);
    connect(trabajo_, &TrabajoLargo::terminado, this, &frmGuardandoApuestas::Terminado);
}

void frmGuardandoApuestas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The flag makes sure the work starts only once, even if the window is shown again.
    if (iniciado_) return;
    iniciado_ = true;
    // The work reads the caller's matrix through this pointer, so that matrix must stay unchanged
    // until the worker returns.
    const MatrizBytes* apuestas = &apuestas_;
    const QString ruta = ruta_;
    const int formato = formato_, separador = separador_;
    const ProgresoCallback progreso = trabajo_->Callback();
    trabajo_->Iniciar([apuestas, ruta, formato, separador, progreso] {
        QString error;
        if (!GuardarApuestasASCII(ruta, *apuestas, formato, separador, &error, progreso))
            throw std::runtime_error(error.toStdString());
    });
}

void frmGuardandoApuestas::Mostrar(const Progreso& progreso)
{
    // A negative percentage leaves the bar as it was; any other value is clamped into 0..100.
    if (progreso.porcentaje >= 0) barra_->setValue(std::clamp(progreso.porcentaje, 0, 100));
}

void frmGuardandoApuestas::Terminado(const QString& error)
{
    terminado_ = true;
    // A stop asked for after the last block finds the file saved: it is saved.
    if (error.isEmpty()) resultado_ = ResultadoGuardado::Guardado;
    else if (trabajo_->DetencionPedida()) resultado_ = ResultadoGuardado::Cancelado;
    else {
        resultado_ = ResultadoGuardado::Fallido;
        error_ = error;
    }
    done(resultado_ == ResultadoGuardado::Guardado ? QDialog::Accepted : QDialog::Rejected);
}

void frmGuardandoApuestas::reject()
{
    // The window waits for the save to stop: it closes from Terminado.
    if (terminado_) {
        QDialog::reject();
        return;
    }
    // The button is disabled so it cannot ask for a second stop. The dialog stays open until
    // Terminado calls done().
    cmdCancelar_->setEnabled(false);
    trabajo_->Detener();
}

void frmGuardandoApuestas::closeEvent(QCloseEvent* evento)
{
    if (terminado_) {
        QDialog::closeEvent(evento);
        return;
    }
    // While the work runs, a close from the frame is refused and turned into a stop request.
    evento->ignore();
    reject();
}
