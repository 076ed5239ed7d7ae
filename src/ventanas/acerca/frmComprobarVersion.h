#pragma once
// "Comprobar versión" / "Check version": the current version, and on "Comprobar"
// the published one fetched from the maker's site, with a green or red status
// and the news. The window stays responsive while it waits (at most the
// time-out).

#include <QDialog>
#include <QUrl>

class ComprobadorVersion;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct EstadoVersion;

class frmComprobarVersion : public QDialog {
    Q_OBJECT
public:
    frmComprobarVersion(int idioma, const QString& version, const QString& web, QWidget* padre = nullptr);

    // Where the version file is fetched from (by default the maker's site) and the time-out;
    // set before a check (tests point it at a local server).
    void EstablecerDireccion(const QUrl& direccion) { direccion_ = direccion; }
    void EstablecerTiempoMaximo(int milisegundos) { tiempoMaximoMs_ = milisegundos; }

signals:
    // A check ended and its status is shown.
    void comprobado();

private:
    void Comprobar();
    void Mostrar(const EstadoVersion& estado);

    int idioma_;
    QString web_;
    QUrl direccion_;
    int tiempoMaximoMs_ = 10000;
    ComprobadorVersion* comprobador_ = nullptr;
    QLineEdit* txtVersion_ = nullptr;
    QPlainTextEdit* txtEstado_ = nullptr;
    QPlainTextEdit* txtNovedades_ = nullptr;
    QLabel* lblComprobando_ = nullptr;
    QPushButton* cmdComprobar_ = nullptr;
};
