#pragma once
// Small pieces the files of the draw history window share (frmHistoricoSorteos*.cpp):
// dates of the date boxes, a bet and a prize class as text, the tables and their cells.

#include <QDate>
#include <QHeaderView>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <cstdint>

#include "motor/comprobacion/HistoricoSorteos.h"

namespace historico {

inline QDate Fecha(int32_t f) { return QDate(f / 10000, f / 100 % 100, f % 100); }
inline int32_t DeFecha(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

inline QString Dos(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

inline QString TextoApuesta(const uint8_t* a)
{
    QString t;
    for (int p = 0; p < 5; ++p) t += Dos(a[p]) + u' ';
    return t + QStringLiteral("+ ") + Dos(a[5]) + u' ' + Dos(a[6]);
}

inline QString TextoClase(int clase)
{
    const ClaseAciertos c = kOrdenClases[static_cast<std::size_t>(clase)];
    return QStringLiteral("%1 + %2").arg(c.numeros).arg(c.estrellas);
}

inline QTableWidget* Tabla(const char* nombre, const QStringList& cabeceras, QWidget* padre)
{
    auto* t = new QTableWidget(0, static_cast<int>(cabeceras.size()), padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setHorizontalHeaderLabels(cabeceras);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setAlternatingRowColors(true);
    // Every heading is read whole ("Combinación ganadora"), whatever the language and scale.
    for (int c = 0; c < t->columnCount(); ++c)
        t->setColumnWidth(c, std::max(t->columnWidth(c), t->horizontalHeader()->sectionSizeHint(c)));
    return t;
}

inline QTableWidgetItem* Celda(const QString& texto, Qt::Alignment alineacion = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* c = new QTableWidgetItem(texto);
    c->setTextAlignment(alineacion);
    return c;
}

}  // namespace historico
