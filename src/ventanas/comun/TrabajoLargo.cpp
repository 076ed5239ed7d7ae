/*
 * Runs one piece of work at a time on a pool thread and carries its progress and its end back to
 * the object's own thread. The worker's reports overwrite a single shared Progreso under a mutex
 * and raise a flag. A timer and one queued call turn that flag into progreso signals. A final
 * queued call stops the timer, flushes the last report and emits terminado.
 */
#include "ventanas/comun/TrabajoLargo.h"

#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <new>

TrabajoLargo::TrabajoLargo(QObject* padre) : QObject(padre)
{
    reloj_.setInterval(kIntervaloMs);
    connect(&reloj_, &QTimer::timeout, this, &TrabajoLargo::Entregar);
}

TrabajoLargo::~TrabajoLargo()
{
    // Blocks until the worker has returned, so the captured this is never used after destruction.
    Detener();
    Esperar();
}

bool TrabajoLargo::Iniciar(std::function<void()> trabajo)
{
    // A second start while work runs is refused; enMarcha_ is cleared only by the final queued
    // call.
    if (enMarcha_) return false;
    enMarcha_ = true;
    detener_.store(false, std::memory_order_relaxed);
    novedad_.store(false, std::memory_order_relaxed);
    primeraEntregada_.store(false, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> cierre(mutex_);
        ultimo_ = Progreso{};
    }
    reloj_.start();
    // Any exception from the work becomes the error text; the text stays empty when the work
    // returns normally.
    futuro_ = QtConcurrent::run([this, trabajo = std::move(trabajo)] {
        QString error;
        try {
            trabajo();
        } catch (const std::bad_alloc&) {
            error = QStringLiteral("Out of memory");
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        } catch (...) {
            error = QStringLiteral("Unknown error");
        }
        // Queued after everything the work handed over, so the window sees it last.
        EnHiloVentana([this, error] {
            reloj_.stop();
            Entregar();
            // Cleared before terminado, so a slot connected to it may start new work.
            enMarcha_ = false;
            emit terminado(error);
        });
    });
    return true;
}

bool TrabajoLargo::Avisar(const Progreso& progreso)
{
    {
        std::lock_guard<std::mutex> cierre(mutex_);
        ultimo_ = progreso;
    }
    novedad_.store(true, std::memory_order_release);
    // Only the first report is pushed at once. Later ones wait for the timer tick, which delivers
    // only the newest.
    if (!primeraEntregada_.exchange(true, std::memory_order_acq_rel))
        QMetaObject::invokeMethod(this, [this] { Entregar(); }, Qt::QueuedConnection);
    return !DetencionPedida();
}

void TrabajoLargo::EnHiloVentana(std::function<void()> funcion)
{
    // With `this` as context the call is dropped if the object is gone by then.
    QMetaObject::invokeMethod(this, std::move(funcion), Qt::QueuedConnection);
}

ProgresoCallback TrabajoLargo::Callback()
{
    return [this](const Progreso& p) { return Avisar(p); };
}

void TrabajoLargo::Esperar()
{
    futuro_.waitForFinished();
}

void TrabajoLargo::Entregar()
{
    // Returns when nothing is new since the last delivery, so the same progress is never emitted
    // twice.
    if (!novedad_.exchange(false, std::memory_order_acq_rel)) return;
    Progreso copia;
    {
        std::lock_guard<std::mutex> cierre(mutex_);
        copia = ultimo_;
    }
    // Emitted on a copy outside the lock, so a slow slot never holds up the worker's next report.
    emit progreso(copia);
}
