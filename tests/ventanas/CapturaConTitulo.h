#pragma once
// A window's picture for the documentation, under a plain title bar that
// carries its title (the offscreen platform draws no frame).

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdio>

inline bool GuardarConTitulo(QWidget* w, const QString& ruta)
{
    const QPixmap contenido = w->grab();
    const int alto = w->fontMetrics().height() + 12;
    QPixmap imagen(contenido.width() + 2, contenido.height() + alto + 1);
    imagen.fill(QColor(90, 90, 110));
    QPainter p(&imagen);
    QFont negrita = w->font();
    negrita.setBold(true);
    p.setFont(negrita);
    p.setPen(Qt::white);
    p.drawText(QRect(10, 0, contenido.width() - 20, alto), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
    p.drawPixmap(1, alto, contenido);
    p.end();
    const bool ok = imagen.save(ruta);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(ruta));
    return ok;
}
