#pragma once
// The manual's HTML sources made into one document's HTML: pictures resolved
// and sized, long example commands broken with the shell's continuation,
// sections numbered under their chapters ("11.3 Title" under "11. Title"),
// and the generated parts filled in with the page numbers of the last layout:
//   <div class="contenido"></div>   the contents: one row per chapter (h2)
//                                   of the source, with its page;
//   <div class="indice"> ... </div> the index: <h4>Group</h4> lines and
//                                   <p>Entry</p> or <p>Entry|text|text</p>
//                                   lines, each entry with the pages of its
//                                   chapters where the entry's text (or any
//                                   of the texts after it) appears, case aside.
// The index is the source's last chapter. A picture may carry numbered call-outs:
//   <img src="..." llamadas="1:0.12,0.30 2:0.50,0.41">   (centres, as fractions)

#include <QHash>
#include <QString>
#include <QStringList>

// The largest size a picture may take, in the document's CSS pixels (96 an inch).
struct Caja {
    double ancho = 0;
    double alto = 0;
    int columnas = 0;   // characters of an example line (fixed pitch) that fit the text width
    QString temporal;   // a scratch folder for the pictures with call-outs
};

// An index entry of a source: what it shows and the texts looked up for it.
struct EntradaAlfabetica {
    QString etiqueta;      // as the source writes it (HTML)
    QStringList textos;    // plain texts
};

struct Fuente {
    QString cuerpo;                         // the HTML body, generated parts filled in
    QStringList capitulos;                  // the h2 titles (plain text), in order
    std::vector<EntradaAlfabetica> indice;  // the index's entries, in order
};

// Page numbers (from 1) by key: ClaveCapitulo / ClaveTermino, with the source's number.
using PaginasManual = QHash<QString, QString>;
QString ClaveCapitulo(int fuente, const QString& titulo);
QString ClaveTermino(int fuente, const QString& etiqueta);

// Reads source number `numero` (from 0); false with the reason on standard error.
bool LeerFuente(const QString& ruta, int numero, const Caja& caja, const PaginasManual& paginas, Fuente& fuente);

// Plain text of an HTML fragment: tags dropped, the common entities read.
QString TextoPlano(QString html);
