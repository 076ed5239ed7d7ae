#pragma once
// Helpers of the filter dialog tests: the main window's side of a dialog (its
// marked numbers and the filter's tick box), answers to the hit-count picker
// and to the file dialogs, and a record on the heap.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

#include "Ayudas.h"
#include "ventanas/comprobacion/CeldaAcierto.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "ventanas/filtros/frmFiltroBase.h"

// The filter's tick box of the main window as the dialog sees it.
struct CasillaFiltro {
    bool marcada = false;
    int veces = 0;   // calls that ticked it

    ContextoFiltros Contexto(std::vector<uint8_t> numeros = {})
    {
        ContextoFiltros c;
        c.numerosMarcados = std::move(numeros);
        c.filtroMarcado = marcada;
        c.marcarFiltro = [this](bool v) {
            marcada = v;
            veces += v;
        };
        return c;
    }
};

inline std::vector<uint8_t> TodosLosNumeros()
{
    std::vector<uint8_t> v;
    for (int n = 1; n <= 50; ++n) v.push_back(static_cast<uint8_t>(n));
    return v;
}

inline std::unique_ptr<ConfiguracionFiltros> RegistroNuevo()
{
    auto c = std::make_unique<ConfiguracionFiltros>();
    InicializarFiltros(*c);
    return c;
}

// A hit-count picker being answered.
class Picker {
public:
    explicit Picker(QWidget* w) : w_(w) {}
    CeldaAcierto* Cuenta(int c) const { return Control<CeldaAcierto>(w_, Nombre("lblAciertos", c)); }
    void Pulsar(int c) const { QTest::mouseClick(Cuenta(c), Qt::LeftButton); }
    QWidget* Ventana() const { return w_; }

private:
    QWidget* w_;
};

// Answers the next modal picker that opens (frmAciertos or frmAciertosGRUPOS):
// `accion` works on it, then cmdVolver closes it. The returned flag becomes
// true once it was answered; after `esperaMs` without a picker the watch stops.
inline std::shared_ptr<bool> ResponderPicker(std::function<void(Picker&)> accion, int esperaMs = 10000)
{
    auto atendido = std::make_shared<bool>(false);
    auto* reloj = new QTimer;
    auto inicio = std::make_shared<QElapsedTimer>();
    inicio->start();
    QObject::connect(reloj, &QTimer::timeout, [reloj, accion, atendido, inicio, esperaMs] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool esPicker = modal && modal->isVisible() &&
                              (modal->objectName() == QStringLiteral("frmAciertos") ||
                               modal->objectName() == QStringLiteral("frmAciertosGRUPOS"));
        if (!esPicker) {
            if (inicio->elapsed() > esperaMs) {
                reloj->stop();
                reloj->deleteLater();
            }
            return;
        }
        reloj->stop();
        reloj->deleteLater();
        Picker p(modal);
        if (accion) accion(p);
        *atendido = true;
        QTest::mouseClick(Control<QPushButton>(modal, QStringLiteral("cmdVolver")), Qt::LeftButton);
    });
    reloj->start(5);
    return atendido;
}

// Clicks `boton` of `ventana` (which opens the picker) and answers the picker
// by clicking the counts `cuentas`. Returns whether the picker was answered.
inline bool ElegirAciertos(QWidget* ventana, const QString& boton, std::initializer_list<int> cuentas)
{
    std::vector<int> lista(cuentas);
    auto atendido = ResponderPicker([lista](Picker& p) {
        for (int c : lista) p.Pulsar(c);
    });
    QTest::mouseClick(Control<QPushButton>(ventana, boton), Qt::LeftButton);
    return *atendido;
}

// Answers the shared file dialogs in turn and records what they were asked.
class RespuestasFichero {
public:
    RespuestasFichero()
    {
        EstablecerManejadorDialogo([this](const PeticionDialogo& p) {
            peticiones.push_back(p);
            RespuestaDialogo r;
            if (!respuestas.empty()) {
                r.ruta = respuestas.front();
                respuestas.pop_front();
            }
            return r;
        });
    }
    ~RespuestasFichero() { EstablecerManejadorDialogo({}); }
    RespuestasFichero(const RespuestasFichero&) = delete;
    RespuestasFichero& operator=(const RespuestasFichero&) = delete;

    std::deque<QString> respuestas;
    std::vector<PeticionDialogo> peticiones;
};

// Shows a dialog without blocking and waits until it is on screen.
inline void Mostrar(QDialog* d)
{
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
}

// The texts of the message boxes recorded by a Buzon.
inline QStringList Textos(const Buzon& b)
{
    QStringList t;
    for (const MensajeCaja& m : b.mensajes) t << m.texto;
    return t;
}
