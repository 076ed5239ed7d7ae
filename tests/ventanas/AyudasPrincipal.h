#pragma once
// Helpers of the main window's tests: a command run to the end of the work it
// starts, small files written and read back, and the save options answered as
// soon as they show.

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QTimer>

#include "Ayudas.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"
#include "ventanas/principal/frmPrincipal.h"

// Clicks `boton` of the main window and, when it starts long work (a
// calculation, an import), waits for `fin`, the signal of its end.
template <typename Fin>
void PulsarYEsperar(frmPrincipal* ventana, const char* boton, Fin fin)
{
    QSignalSpy espia(ventana, fin);
    QTest::mouseClick(Control<QWidget>(ventana, QString::fromLatin1(boton)), Qt::LeftButton);
    if (espia.isEmpty() && ventana->Calculando()) QVERIFY(espia.wait(300000));   // generous: sanitizer builds
    QVERIFY(!ventana->Calculando());
}

inline bool EscribirFichero(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

inline QByteArray LeerFichero(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Chooses a layout in the save options as soon as they show, and clicks cmdContinuar.
inline void ContestarOpciones(int formato, int separador)
{
    QTimer::singleShot(0, [formato, separador] {
        auto* d = qobject_cast<frmOpcionesGuardar*>(QApplication::activeModalWidget());
        if (!d) return;
        Control<QComboBox>(d, QStringLiteral("cboFormatoNumero"))->setCurrentIndex(formato);
        Control<QComboBox>(d, QStringLiteral("cboSeparacionEstrellas"))->setCurrentIndex(separador);
        QTest::mouseClick(Control<QWidget>(d, QStringLiteral("cmdContinuar")), Qt::LeftButton);
    });
}
