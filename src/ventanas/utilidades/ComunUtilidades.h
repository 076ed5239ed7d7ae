#pragma once
// Pieces shared by the utility windows: the texts by language, the grids of
// numbers and stars with their counters, and saving or showing a set of bets.

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <cstdint>
#include <vector>

#include "motor/MatrizBytes.h"

class CeldaMarca;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace utilidades {

inline const QColor kFondoMarcado(255, 255, 128);
inline const QColor kTextoSinMarcar(0, 0, 192);

inline QString T(int idioma, const char16_t* es, const char16_t* en)
{
    return QString::fromUtf16(idioma == 1 ? es : en);
}

// Gives a control its name and returns it.
template <typename W>
W* Nombrado(W* control, const QString& nombre)
{
    control->setObjectName(nombre);
    return control;
}
template <typename W>
W* Nombrado(W* control, const char* nombre)
{
    return Nombrado(control, QString::fromLatin1(nombre));
}

// `cuantas` cells "1".."cuantas" named base_0.., `filas` to a column, running
// down (numbers: 9 rows, 6 columns), added to `rejilla`; marked cells light
// yellow, unmarked ones transparent with dark-blue text.
std::vector<CeldaMarca*> CrearRejilla(const char* base, int cuantas, int filas, QGridLayout* rejilla, QWidget* padre);

// The framed panel of the 50 numbers: a row for the commands above the grid
// (`cabecera`), the grid (lblNumero_0..49, a click toggles the number and
// calls `marcasCambiadas`) and the two counters below it.
struct PanelNumeros {
    QFrame* panel = nullptr;
    QHBoxLayout* cabecera = nullptr;
    std::vector<CeldaMarca*> celdas;
    QLabel* lblTipoCombinacion = nullptr;
    QLabel* lblApuestasIniciales = nullptr;
};
PanelNumeros CrearPanelNumeros(QWidget* padre, const std::function<void()>& marcasCambiadas);

// A click on a cell toggles it and then calls `despues` (when given).
void ConectarCeldas(const std::vector<CeldaMarca*>& celdas, QWidget* receptor, const std::function<void()>& despues);

// The marked values (1-based) of a grid, ascending, read back from its cells.
std::vector<uint8_t> Marcados(const std::vector<CeldaMarca*>& celdas);

// "n Números" / "n Numbers" and "C(n, 5) Apuestas" / "... Tickets" (grouped).
void MostrarContadores(int marcados, int idioma, QLabel* lblTipoCombinacion, QLabel* lblApuestasIniciales);


// Asks for the layout (save options) and a file name, then saves the bets
// through the safe save (message 7 with the failure when it fails). False
// when nothing was saved.
bool GuardarApuestasDialogo(QWidget* ventana, int idioma, const MatrizBytes& apuestas, const QString& titulo);

// Rows of 5 numbers as rows of 7 with the stars 1 and 2.
MatrizBytes ConEstrellasUnoYDos(const MatrizBytes& apuestas);

}  // namespace utilidades
