/*
 * Building blocks shared by the utility windows: grids of clickable number cells, and a panel of
 * 50 numbers with its two counter labels. They also read the marked numbers, run the save flow for
 * a set of bets, and append stars 1 and 2 to each bet. CrearPanelNumeros builds its grid with
 * CrearRejilla and wires it with ConectarCeldas. Each click toggles that cell and then calls the
 * window's own callback.
 */
#include "ventanas/utilidades/ComunUtilidades.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>

#include <algorithm>

#include "motor/combinatoria.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/informes/FicheroInforme.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/ficheros/frmGuardandoApuestas.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"

namespace utilidades {

namespace {

}  // namespace

// Cells fill column by column: cell i sits at row i % filas, column i / filas. With 50 cells and 9
// rows, number 10 (i = 9) opens column 1, and the sixth column holds only 45 to 50. Object names
// are zero-based, so lblNumero_0 shows "1".
std::vector<CeldaMarca*> CrearRejilla(const char* base, int cuantas, int filas, QGridLayout* rejilla, QWidget* padre)
{
    const CeldaMarca::Colores colores{kFondoMarcado, kTextoSinMarcar, kTextoSinMarcar};
    QFont negrita = padre->font();
    negrita.setBold(true);
    std::vector<CeldaMarca*> celdas;
    for (int i = 0; i < cuantas; ++i) {
        auto* celda = new CeldaMarca(QString::number(i + 1), colores, padre);
        celda->setObjectName(QString::fromLatin1(base) + u'_' + QString::number(i));
        celda->setFont(negrita);
        celda->setFixedSize(34, 24);
        rejilla->addWidget(celda, i % filas, i / filas);
        celdas.push_back(celda);
    }
    return celdas;
}

PanelNumeros CrearPanelNumeros(QWidget* padre, const std::function<void()>& marcasCambiadas)
{
    PanelNumeros p;
    p.panel = Nombrado(new QFrame(padre), "picNumeros");
    p.panel->setFrameShape(QFrame::StyledPanel);
    auto* columna = new QVBoxLayout(p.panel);
    p.cabecera = new QHBoxLayout;
    columna->addLayout(p.cabecera);
    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(2);
    p.celdas = CrearRejilla("lblNumero", 50, 9, rejilla, p.panel);
    ConectarCeldas(p.celdas, padre, marcasCambiadas);
    columna->addLayout(rejilla);
    QFont negrita = padre->font();
    negrita.setBold(true);
    p.lblTipoCombinacion = Nombrado(new QLabel(p.panel), "lblTipoCombinacion");
    p.lblApuestasIniciales = Nombrado(new QLabel(p.panel), "lblApuestasIniciales");
    for (QLabel* l : {p.lblTipoCombinacion, p.lblApuestasIniciales}) {
        l->setFont(negrita);
        l->setAlignment(Qt::AlignCenter);
        columna->addWidget(l);
    }
    return p;
}

void ConectarCeldas(const std::vector<CeldaMarca*>& celdas, QWidget* receptor, const std::function<void()>& despues)
{
    // Each click flips only that cell's mark, then calls despues when one was given; an empty
    // function is skipped.
    for (CeldaMarca* c : celdas)
        QObject::connect(c, &CeldaMarca::pulsada, receptor, [c, despues] {
            c->Marcar(!c->Marcado());
            if (despues) despues();
        });
}

// Returns the 1-based numbers of the marked cells in ascending order; the list is empty when none
// are marked.
std::vector<uint8_t> Marcados(const std::vector<CeldaMarca*>& celdas)
{
    std::vector<uint8_t> v;
    for (std::size_t i = 0; i < celdas.size(); ++i)
        if (celdas[i]->Marcado()) v.push_back(static_cast<uint8_t>(i + 1));
    return v;
}

void MostrarContadores(int marcados, int idioma, QLabel* lblTipoCombinacion, QLabel* lblApuestasIniciales)
{
    lblTipoCombinacion->setText(QString::number(marcados) + T(idioma, u" Números", u" Numbers"));
    lblApuestasIniciales->setText(FormatoCuenta(NumeroCombinaciones(marcados, 5)) + T(idioma, u" Apuestas", u" Bets"));
}

// The save-options dialog runs first, and its choices are read afterwards from
// frmOpcionesGuardar's format and star separator members. An empty path means the file dialog was
// left and returns false. A failed save also shows an error box. Only the Guardado result shows
// the saved notice and returns true.
bool GuardarApuestasDialogo(QWidget* ventana, int idioma, const MatrizBytes& apuestas, const QString& titulo)
{
    frmOpcionesGuardar opciones(idioma, ventana);
    opciones.exec();
    PrepararDialogo(ventana, FiltroApuestas(idioma), titulo, {}, TipoFichero::Apuestas);
    const QString ruta = PedirFicheroGuardar(idioma, QStringLiteral(".txt"));
    if (ruta.isEmpty()) return false;
    QString error;
    const ResultadoGuardado r = frmGuardandoApuestas::Guardar(ventana, ruta, apuestas, frmOpcionesGuardar::FormatoNumerosASCII,
                                                              frmOpcionesGuardar::SeparadorEstrellasASCII, idioma, &error);
    if (r == ResultadoGuardado::Fallido) CajaMensaje::Error(ventana, ConMotivo(Mensaje(7, idioma), error, idioma));
    if (r != ResultadoGuardado::Guardado) return false;
    AvisarGuardado(ventana, idioma, ruta);
    return true;
}

// Each new row takes the first five bytes of the bet and then 1 and 2. For example, 3 8 15 22 41
// becomes 3 8 15 22 41 1 2. Input rows must hold at least five bytes.
MatrizBytes ConEstrellasUnoYDos(const MatrizBytes& apuestas)
{
    MatrizBytes m(7);
    m.Redimensionar(apuestas.Filas());
    for (std::size_t b = 0; b < apuestas.Filas(); ++b) {
        uint8_t* f = m.Fila(b);
        std::copy_n(apuestas.Fila(b), 5, f);
        f[5] = 1;
        f[6] = 2;
    }
    return m;
}

}  // namespace utilidades
