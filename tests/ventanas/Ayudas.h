#pragma once
// Shared helpers of the window tests: finding controls by objectName,
// clicking them, and answering message boxes without showing them.

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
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

// An opener "xdg-open" that runs `cuerpo` (sh), first in PATH while it lives.
class AbridorFalso {
public:
    explicit AbridorFalso(const QByteArray& cuerpo) : camino_(qgetenv("PATH"))
    {
        QFile guion(carpeta_.filePath(QStringLiteral("xdg-open")));
        guion.open(QIODevice::WriteOnly);
        guion.write("#!/bin/sh\n" + cuerpo + "\n");
        guion.close();
        guion.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(carpeta_.path()) + ':' + camino_);
    }
    ~AbridorFalso() { qputenv("PATH", camino_); }
    AbridorFalso(const AbridorFalso&) = delete;
    AbridorFalso& operator=(const AbridorFalso&) = delete;

private:
    QTemporaryDir carpeta_;
    QByteArray camino_;
};
