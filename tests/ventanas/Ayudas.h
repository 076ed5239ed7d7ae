#pragma once
// Shared helpers of the window tests: finding controls by objectName,
// clicking them, and answering message boxes without showing them.

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QTest>
#include <QWidget>

#include <cstdlib>

#include "ventanas/comun/CajaMensaje.h"

// The control called `nombre` inside `ventana`; a missing control ends the
// test run with its name (every test depends on the names being right).
template <typename T = QWidget>
T* Control(const QObject* ventana, const QString& nombre)
{
    T* c = ventana->findChild<T*>(nombre);
    if (!c) qFatal("missing control %s of type %s", qPrintable(nombre), T::staticMetaObject.className());
    return c;
}

inline QString Nombre(const char* base, int indice)
{
    return QString::fromLatin1(base) + u'_' + QString::number(indice);
}

inline void Pulsar(const QObject* ventana, const QString& nombre)
{
    QTest::mouseClick(Control<QWidget>(ventana, nombre), Qt::LeftButton);
}

// Records every message box and answers questions with `respuesta`.
class Buzon {
public:
    Buzon()
    {
        CajaMensaje::EstablecerManejador([this](const MensajeCaja& m) {
            mensajes.append(m);
            return respuesta;
        });
    }
    ~Buzon() { CajaMensaje::EstablecerManejador({}); }
    Buzon(const Buzon&) = delete;
    Buzon& operator=(const Buzon&) = delete;

    QList<MensajeCaja> mensajes;
    bool respuesta = false;
};
