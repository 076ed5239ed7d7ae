#pragma once
// The manual's chapters and its text search, read from the PDF itself: the
// chapter list is the PDF's outline when it has one; otherwise the chapter
// titles are found in the pages' text (a line "N. Title" set larger than the
// text around it). The search finds a text in every page, case and accents
// aside.

#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPdfDocument;

struct CapituloManual {
    QString titulo;
    int pagina = 0;       // from 0
    QPointF lugar;        // points from the page's top-left corner
    int nivel = 0;        // 0 for the top entries, 1 under them, ...
};

// The outline's entries in order (depth first), or the chapter titles of the pages.
std::vector<CapituloManual> CapitulosManual(QPdfDocument& documento);
// Only the outline / only the titles found in the text.
std::vector<CapituloManual> CapitulosDelIndice(QPdfDocument& documento);
std::vector<CapituloManual> CapitulosDelTexto(QPdfDocument& documento);

struct CoincidenciaManual {
    int pagina = 0;       // from 0
    QRectF caja;          // points on the page
};

// Every place where `texto` occurs, page by page, in reading order; nothing for an empty text.
std::vector<CoincidenciaManual> BuscarEnManual(QPdfDocument& documento, const QString& texto);
