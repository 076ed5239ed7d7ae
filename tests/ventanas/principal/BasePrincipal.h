/*
 * Shared fixture for the main window's tests. Iniciar sets the process-wide test settings once.
 * Preparar deletes the configuration file and builds a fresh state, filter configuration, message
 * mailbox and window, then waits until the window is exposed. Limpiar tears that down again. In
 * between, the helpers find controls by objectName and drive them with real clicks, and Calcular
 * waits for the calculation to finish, so every test starts from defaults and sees what a user
 * would see.
 */
#pragma once
// What the main window's tests share: the window on a fresh state, found by
// objectName, and the helpers that mark, type and calculate as a user does.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "Ayudas.h"
#include "ventanas/comprobacion/frmCambiarPrecioApuesta.h"
#include "motor/EstadoTrabajo.h"
#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Configuracion.h"
#include "ventanas/comun/ControlesPendientes.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "nucleo/Mensaje.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/principal/frmVentanaProceso.h"

// Lets std::vector<int> be stored in a QVariant, which QTest data columns and signal spies need
// for that type.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// In milliseconds, as QSignalSpy::wait takes it: 300000 ms is five minutes.
constexpr int kEsperaCalculo = 300000;   // generous: sanitizer builds on a shared machine

// Records the captions the process window takes.
class TitulosDeProceso : public QObject {
public:
    // Every caption change is appended in order, repeats included, so a test can check the
    // sequence and not just the last title.
    QStringList vistos;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The filter only sees events of the objects it is installed on; the objectName check
        // keeps captions of any other window out.
        if (evento->type() == QEvent::WindowTitleChange && objeto->objectName() == QStringLiteral("frmVentanaProceso"))
            vistos.append(static_cast<QWidget*>(objeto)->windowTitle());
        // Returning false passes the event on, so the window still handles its own title change.
        return false;
    }
};

}  // namespace

class BasePrincipal : public QObject {
protected:
    // Members are destroyed in reverse order, so ventana_ goes before filtros_ and estado_, which
    // it holds by reference.
    std::unique_ptr<EstadoTrabajo> estado_;
    std::unique_ptr<ConfiguracionFiltros> filtros_;
    std::unique_ptr<frmPrincipal> ventana_;
    std::unique_ptr<Buzon> buzon_;

    // Cells are named from index 0, so number n is lblNumero with index n-1; for example, number 1
    // is index 0.
    CeldaMarca* Numero(int n) const { return Control<CeldaMarca>(ventana_.get(), Nombre("lblNumero", n - 1)); }
    CeldaMarca* Estrella(int e) const { return Control<CeldaMarca>(ventana_.get(), Nombre("lblEstrella", e - 1)); }
    QString Texto(const char* nombre) const { return Control<QLineEdit>(ventana_.get(), QString::fromLatin1(nombre))->text(); }
    QString Etiqueta(const char* nombre) const { return Control<QLabel>(ventana_.get(), QString::fromLatin1(nombre))->text(); }
    QString Ayuda(const char* nombre) const { return Control<QWidget>(ventana_.get(), QString::fromLatin1(nombre))->toolTip(); }

    std::set<int> NumerosMarcados() const
    {
        std::set<int> s;
        for (int n = 1; n <= 50; ++n)
            if (Numero(n)->Marcado()) s.insert(n);
        return s;
    }
    int EstrellasMarcadas() const
    {
        int k = 0;
        // Marcado() is a bool, so each marked star adds 1.
        for (int e = 1; e <= 12; ++e) k += Estrella(e)->Marcado();
        return k;
    }
    void Marcar(const std::vector<int>& numeros, const std::vector<int>& estrellas)
    {
        // Each value is clicked once for every time it appears in the list. Clicking instead of
        // setting state makes the window's own handlers run.
        for (int n : numeros) QTest::mouseClick(Numero(n), Qt::LeftButton);
        for (int e : estrellas) QTest::mouseClick(Estrella(e), Qt::LeftButton);
    }
    void ElegirCombo(const char* nombre, int indice) { Control<QComboBox>(ventana_.get(), QString::fromLatin1(nombre))->setCurrentIndex(indice); }
    void Escribir(const char* nombre, const QString& texto) { Control<QLineEdit>(ventana_.get(), QString::fromLatin1(nombre))->setText(texto); }
    void Calcular()
    {
        // The spy is created before the click, so a signal emitted while the click is still being
        // handled is recorded too.
        QSignalSpy fin(ventana_.get(), &frmPrincipal::calculoTerminado);
        Pulsar(ventana_.get(), QStringLiteral("lblCalcular"));
        // A calculation that ended inside the click is not waited for. Otherwise the test fails if
        // calculoTerminado does not arrive within kEsperaCalculo.
        if (ventana_->Calculando()) QVERIFY(fin.wait(kEsperaCalculo));
        QVERIFY(!ventana_->Calculando());
    }

    // Every text the window shows: captions and tool tips of its named controls, menus and actions.
    QMap<QString, QString> Textos() const
    {
        QMap<QString, QString> t;
        // findChildren searches recursively, so nested controls, menus and actions are all
        // included.
        for (QObject* o : ventana_->findChildren<QObject*>()) {
            const QString n = o->objectName();
            // Unnamed objects and Qt's internal ones, whose names start with "qt_", cannot be told
            // apart and are skipped.
            if (n.isEmpty() || n.startsWith(QStringLiteral("qt_"))) continue;
            // Keys are the objectName plus '#' for the caption and '?' for the tool tip. The
            // if-chain stores only the first matching kind.
            if (auto* m = qobject_cast<QMenu*>(o)) t[n + u'#'] = m->title();
            else if (auto* a = qobject_cast<QAction*>(o)) t[n + u'#'] = a->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(o)) t[n + u'#'] = b->text();
            else if (auto* l = qobject_cast<QLabel*>(o)) t[n + u'#'] = l->text();
            else if (auto* e = qobject_cast<QLineEdit*>(o)) t[n + u'#'] = e->text();
            if (auto* w = qobject_cast<QWidget*>(o)) t[n + u'?'] = w->toolTip();
            // A QAction is not a QWidget, so its tool tip is taken here and the line above never
            // covers it.
            if (auto* a = qobject_cast<QAction*>(o)) t[n + u'?'] = a->toolTip();
        }
        return t;
    }

    static void Iniciar()
    {
        // Standard paths point at test locations, so the user's own files are left alone.
        QStandardPaths::setTestModeEnabled(true);
        // Counts and prices are written in the user's locale; the tests fix one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Closing the window at the end of a test must not quit the application before the next
        // test.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void Preparar()
    {
        // Without a leftover configuration file, the window opens on defaults.
        QFile::remove(RutaConfiguracion());
        buzon_ = std::make_unique<Buzon>();
        estado_ = std::make_unique<EstadoTrabajo>();
        filtros_ = std::make_unique<ConfiguracionFiltros>();
        ventana_ = std::make_unique<frmPrincipal>(*estado_, *filtros_, RutaConfiguracion());
        ventana_->show();
        // Clicks sent before the window is exposed could be lost, so the test stops here if it
        // never appears.
        QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    }

    void Limpiar()
    {
        // The window is destroyed first, then the mailbox, and the configuration file is removed
        // last, after both are gone.
        ventana_.reset();
        buzon_.reset();
        QFile::remove(RutaConfiguracion());
    }
};
