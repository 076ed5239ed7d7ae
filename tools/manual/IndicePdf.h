#pragma once
// The outline (bookmarks) and the internal links of a PDF, added to a finished
// file as an incremental update: a new catalog that names the outline, the
// outline items, the pages that carry links (each with its link annotations),
// and a new cross-reference section that points back to the file's own. Works
// on PDFs with a classic cross-reference table and a flat page tree, as
// QPdfWriter writes them.

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <vector>

struct EntradaIndice {
    QString titulo;
    int pagina = 0;          // 0-based page index
    double arriba = 0;       // top of the entry's view, in points from the page's bottom
    int nivel = 0;           // 0 for a top entry, 1 under the last top entry, 2 under the last 1, ...
};

// A clickable area of a page that shows another page.
struct EnlacePdf {
    int pagina = 0;          // 0-based page the area is on
    QRectF area;             // in points from the page's bottom-left corner (y grows upwards)
    int destino = 0;         // 0-based page shown
    double arriba = 0;       // top of the view there, in points from the page's bottom
};

// Appends the outline and the links to `pdf`. False (with the reason in `error`) when the
// file is not laid out as expected, an entry skips a level, or an entry or a link names a
// page the file lacks; `pdf` is then unchanged.
bool AnadirIndice(QByteArray& pdf, const std::vector<EntradaIndice>& entradas, const std::vector<EnlacePdf>& enlaces,
                  QString* error);
