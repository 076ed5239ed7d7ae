#pragma once
// Pieces shared by the windows of the algebra of systems, own systems and the
// star treatment: the number and star grids, the load of a bet file on a
// worker thread, the wait panel of a save, the help button, and the save and
// view commands of a set of bets.

#include <QColor>
#include <QFrame>
#include <QObject>
#include <QString>
#include <QWidget>

#include <array>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "motor/MatrizBytes.h"
#include "nucleo/ficheros/modImportar.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/utilidades/ComunUtilidades.h"

class CeldaMarca;
class ImagenBoton;
class QLabel;
class QLineEdit;
class QProgressBar;
class TrabajoLargo;

namespace utilidades {

// Colours of the utility windows.
inline const QColor kAmarillo(255, 255, 128);    // highlighted (light yellow)
inline const QColor kRojoClaro(255, 192, 192);   // target marks of own systems (light red)
inline const QColor kAzulOscuro(0, 0, 192);      // text of cells not highlighted
inline const QColor kMarino(0, 0, 128);          // titles

// "name_index", the name of element `indice` of a control array.
QString Indice(const char* nombre, int indice);
template <typename W>
W* Nombrar(W* w, const QString& nombre)
{
    w->setObjectName(nombre);
    return w;
}
template <typename W>
W* Nombrar(W* w, const char* nombre)
{
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

// A bold navy title label.
QLabel* Titulo(const char* nombre, QWidget* padre);
// A read-only right-aligned count box showing "0".
QLineEdit* CajaCuenta(const char* nombre, QWidget* padre);
// The read-only box of a file's name (its tool tip the full path).
QLineEdit* CajaFichero(const char* nombre, QWidget* padre);
// Shows the file's name (after the last separator) from its start, and the path as the tool tip.
void MostrarFichero(QLineEdit* caja, const QString& ruta);
// A painted picture button with its tool tip set later.
ImagenBoton* Imagen(const char* nombre, Icono icono, int lado, QWidget* padre);

// A grid of cells "1".."n" (n = 50 numbers in 5 rows of 10, or 12 stars in 2
// rows of 6), named `nombre`_0 .. `nombre`_(n-1). Clickable grids toggle a
// cell on click and emit cambiada(); display grids ignore clicks. Without
// `distribuir` the cells are left for the caller to place in its own layout.
class Rejilla : public QWidget {
    Q_OBJECT
public:
    Rejilla(const char* nombre, int celdas, const QColor& fondoMarcado, const QColor& textoMarcado, bool pulsable,
            QWidget* padre, bool distribuir = true);

    int Celdas() const { return static_cast<int>(celdas_.size()); }
    CeldaMarca* Celda(int valor) const { return celdas_[static_cast<std::size_t>(valor - 1)]; }
    bool Marcado(int valor) const;
    void Marcar(int valor, bool marcado);
    void Limpiar();
    // The marked values, ascending.
    std::vector<uint8_t> Marcados() const;
    int Cuenta() const;
    void HabilitarCeldas(bool habilitar);

signals:
    void cambiada();

private:
    std::vector<CeldaMarca*> celdas_;
};

// How many bets of `apuestas` (rows of 7) hold each number [1..50] and each star [1..12].
void ContarFrecuencias(const MatrizBytes& apuestas, std::array<int32_t, 51>& numeros, std::array<int32_t, 13>& estrellas);
// Highlights in `rejilla` the values whose count is above 0; returns how many.
template <std::size_t N>
int MarcarPresentes(Rejilla* rejilla, const std::array<int32_t, N>& cuentas)
{
    int marcados = 0;
    for (int v = 1; v < static_cast<int>(N); ++v) {
        const bool hay = cuentas[static_cast<std::size_t>(v)] > 0;
        rejilla->Marcar(v, hay);
        marcados += hay;
    }
    return marcados;
}

// "<n> Números" / "<n> Numbers", "<n> Estrellas" / "<n> Stars".
QString TextoCuentaNumeros(int n, int idioma);
QString TextoCuentaEstrellas(int n, int idioma);

// The open dialog of a bet file: filters "Ficheros de Apuestas (*.TXT)",
// "(*.ASC)", "Todos los archivos" and the title given. Empty: cancelled.
QString PedirFicheroApuestas(QWidget* propietario, int idioma, const QString& titulo);

// The read of one bet file on a worker thread: the count box shows the bets
// read every 8000, and leida() hands over the whole result on the window's
// thread (its message already shown).
class CargaFichero : public QObject {
    Q_OBJECT
public:
    explicit CargaFichero(QWidget* ventana);
    bool EnMarcha() const;
    // Starts reading `ruta`; progress goes to `cajaProgreso`.
    void Iniciar(const QString& ruta, bool conEstrellas, int idioma, QLineEdit* cajaProgreso);

signals:
    void leida(std::shared_ptr<ResultadoImportacion> resultado);

private:
    QWidget* ventana_;
    TrabajoLargo* trabajo_;
    QLineEdit* caja_ = nullptr;
    int idioma_ = 1;
    std::shared_ptr<ResultadoImportacion> resultado_;
};

// The wait panel of a save: a title ("Guardando por favor espere ..." /
// "Saving please wait ...") over a progress bar; hidden until Mostrar().
class PanelEspera : public QFrame {
    Q_OBJECT
public:
    explicit PanelEspera(QWidget* padre);
    void Mostrar(int idioma);
    void Porcentaje(int porcentaje);

private:
    QLabel* titulo_;
    QProgressBar* barra_;
};

// The save options and then the save dialog (title given, the bet file
// filters): the chosen path with ".txt" added when the name has no
// extension, or empty when cancelled. The layout chosen is in
// frmOpcionesGuardar::FormatoNumerosASCII / SeparadorEstrellasASCII.
QString PedirRutaGuardado(QWidget* propietario, int idioma, const QString& titulo);

// Writes `apuestas` to `nombre` in the program's folder with the stored
// layout and opens the report viewer on it, showing the bets as every list of
// bets is shown: how many and what they cost at `precio` each, then the first
// 100,000 numbered and spaced. False, with message 8 shown, when the file
// cannot be written.
bool VerApuestasEnVisor(QWidget* padre, const QString& nombre, const MatrizBytes& apuestas, int idioma, double precio);

// Opens the report viewer on a saved file of `lineas` bets, listed the same
// way from its first 100,000 lines. Message 8 when it cannot be read.
void MostrarFicheroEnVisor(QWidget* padre, const QString& ruta, int64_t lineas, int idioma, double precio);

// Saves `apuestas` to `ruta` in the stored layout on `trabajo`'s worker
// thread; a failed save ends the work with the system's description. The
// table must stay untouched until the work has ended.
void GuardarEnSegundoPlano(TrabajoLargo& trabajo, const MatrizBytes& apuestas, const QString& ruta);

// A help button ("?") that shows `texto()` in an information box.
ImagenBoton* BotonAyuda(QWidget* padre, std::function<QString()> texto);

}  // namespace utilidades
