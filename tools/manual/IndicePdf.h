#pragma once
// The outline (bookmarks) of a PDF, added to a finished file as an incremental
// update: a new catalog that names the outline, the outline items, and a new
// cross-reference section that points back to the file's own. Works on PDFs
// with a classic cross-reference table, as QPdfWriter writes them.

#include <QByteArray>
#include <QString>

#include <vector>

struct EntradaIndice {
    QString titulo;
    int pagina = 0;          // 0-based page index
    double arriba = 0;       // top of the entry's view, in points from the page's bottom
    int nivel = 0;           // 0 for a top entry, 1 for an entry under the previous top entry
};

// Appends the outline to `pdf`. False (with the reason in `error`) when the
// file is not laid out as expected or an entry names a page the file lacks;
// `pdf` is then unchanged.
bool AnadirIndice(QByteArray& pdf, const std::vector<EntradaIndice>& entradas, QString* error);
