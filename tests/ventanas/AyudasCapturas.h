#pragma once
// Helpers of the screenshot programs: controls found by name (a missing one
// ends the program), clicks, waits and pictures saved as PNG files.

#include <QElapsedTimer>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>

template <typename T>
T* Control(QWidget* ventana, const QString& nombre)
{
    T* c = ventana->findChild<T*>(nombre);
    if (!c) {
        std::fprintf(stderr, "missing control %s\n", qPrintable(nombre));
        std::exit(2);
    }
    return c;
}

inline void Pulsar(QWidget* ventana, const QString& nombre)
{
    QTest::mouseClick(Control<QWidget>(ventana, nombre), Qt::LeftButton);
}

inline bool Esperar(const std::function<bool()>& condicion, int ms)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion() && reloj.elapsed() < ms) QTest::qWait(10);
    return condicion();
}

inline bool Guardar(QWidget* w, const QString& ruta)
{
    const bool ok = w->grab().save(ruta);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(ruta));
    return ok;
}
