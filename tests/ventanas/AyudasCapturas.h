#pragma once
// Helpers of the screenshot programs: controls found by name (a missing one
// ends the program), clicks, waits and pictures saved as PNG files.

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QPixmap>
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

// Where a screenshot program puts its pictures: FOLDER/NAME-TAG-LANGUAGE.png.
struct SerieFotos {
    QString carpeta;
    QString etiqueta;
    QString sufijo;

    QString Ruta(const char* nombre) const
    {
        return carpeta + u'/' + QString::fromLatin1(nombre) + u'-' + etiqueta + u'-' + sufijo + QStringLiteral(".png");
    }
};

inline bool Guardar(QWidget* w, const QString& ruta)
{
    const bool ok = w->grab().save(ruta);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(ruta));
    return ok;
}

// The picture under a plain title bar that carries the window's title (the
// offscreen platform draws no frame, and some titles carry what the window shows).
// Sizes are the widget's (logical pixels); on a screen of several device pixels
// to the pixel (QT_SCALE_FACTOR=2, for sharper pictures) the picture has as many
// more pixels.
inline bool GuardarConTitulo(QWidget* w, const QString& ruta)
{
    const QPixmap contenido = w->grab();
    const qreal escala = contenido.devicePixelRatio();
    const int ancho = qRound(contenido.width() / escala);
    const int alto = w->fontMetrics().height() + 12;
    QPixmap imagen(qRound((ancho + 2) * escala), qRound((contenido.height() / escala + alto + 1) * escala));
    imagen.setDevicePixelRatio(escala);
    imagen.fill(QColor(90, 90, 110));
    QPainter p(&imagen);
    QFont negrita = w->font();
    negrita.setBold(true);
    p.setFont(negrita);
    p.setPen(Qt::white);
    p.drawText(QRect(10, 0, ancho - 20, alto), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
    p.drawPixmap(1, alto, contenido);
    p.end();
    const bool ok = imagen.save(ruta);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(ruta));
    return ok;
}
