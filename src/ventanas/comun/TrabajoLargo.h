#pragma once
// Long engine work run from a window without freezing it.
//
// The work runs on a worker thread (QtConcurrent) while the window keeps its
// event loop: the window locks its controls itself before starting it. The
// work reports through a progress callback (Callback()); every call stores
// the newest figures and answers whether to go on, reading an atomic stop
// flag that Detener() sets. The window receives the newest figures through
// progreso() at most every kIntervaloMs milliseconds, so a loop that reports
// a million times a second costs the window nothing; the first report of a
// work goes out at once, so that a short step still shows on the screen. Anything else the work
// must hand over (a result, a better cover) goes through EnHiloVentana(),
// which runs it on the window's thread, in order, before terminado().
//
// There is no nested event processing: the window never waits for the work,
// it reacts to terminado(). Destroying the object asks the work to stop and
// waits for it.

#include <QFuture>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <mutex>

#include "motor/Progreso.h"

class TrabajoLargo : public QObject {
    Q_OBJECT
public:
    // Shortest time between two progress updates of the window (at most 20 a second).
    static constexpr int kIntervaloMs = 50;

    explicit TrabajoLargo(QObject* padre = nullptr);
    ~TrabajoLargo() override;

    // Starts `trabajo` on a worker thread. False (and nothing starts) when a
    // work is already running. An exception that leaves `trabajo` ends it and
    // is reported by terminado() with its description.
    bool Iniciar(std::function<void()> trabajo);

    // True from Iniciar until terminado() has been emitted.
    bool EnMarcha() const { return enMarcha_; }

    // The stop control: the work sees it at its next report.
    void Detener() { detener_.store(true, std::memory_order_relaxed); }
    bool DetencionPedida() const { return detener_.load(std::memory_order_relaxed); }

    // --- Called from the work (any thread) ---

    // Stores the newest figures; true means "go on" (the stop flag is not set).
    bool Avisar(const Progreso& progreso);
    // Something the window shows changed without a new Progreso (a counter the
    // window reads itself): the next update goes out even if the figures did not change.
    void Novedad() { novedad_.store(true, std::memory_order_release); }
    // Runs `funcion` on the window's thread, after everything handed over before it.
    void EnHiloVentana(std::function<void()> funcion);
    // A progress callback for the engine bound to this work.
    ProgresoCallback Callback();

    // Blocks until the worker has returned (tests and destruction only: the
    // window itself never waits).
    void Esperar();

signals:
    // The newest figures, on the window's thread, at most every kIntervaloMs.
    void progreso(const Progreso& progreso);
    // The work has returned; `error` is empty unless it ended by an exception.
    void terminado(const QString& error);

private:
    void Entregar();

    QTimer reloj_;
    QFuture<void> futuro_;
    bool enMarcha_ = false;
    std::atomic<bool> detener_{false};
    std::atomic<bool> novedad_{false};
    std::atomic<bool> primeraEntregada_{false};
    std::mutex mutex_;
    Progreso ultimo_;
};
