#pragma once
// A composed picture as drawing instructions in twips (1/1440 inch): texts in
// their boxes, filled rectangles and stretched images, each at its position
// from the picture's top-left corner. The ticket picture and the bet report's
// page are composed as one of these and painted by PintarDibujo on any paint
// device (printer, PDF, image), so the screen and the paper draw the same.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// The three faces the pictures use.
enum class FuenteDibujo {
    Cruz,           // Arial 8.25 points bold (the "X" of a mark cell)
    Cabecera,       // Courier New 8.25 points (ticket header)
    InformeNegrita  // Courier New 8.25 points bold (report page)
};

struct ElementoDibujo {
    enum class Tipo { Texto, Relleno, Imagen };
    Tipo tipo = Tipo::Texto;
    QRect caja;                          // twips from the picture's top-left corner
    QString texto;                       // Texto: lines separated by "\n" (or CR LF)
    FuenteDibujo fuente = FuenteDibujo::Cruz;
    int alineacion = 0;                  // Qt::Alignment flags
    bool borde = false;                  // a single black border around the box
    // Texto of one line that must be read whole (a name, a counter): too wide for its box it is
    // drawn narrower, never wrapped nor cut at the box's edge; only past half its width is it
    // shortened in the middle ("…"), keeping its start and its end.
    bool entero = false;
    QImage imagen;                       // Imagen: stretched to the box
};

struct Dibujo {
    QSize tamano;                        // twips
    std::vector<ElementoDibujo> elementos;
};

// Twips per point and the size of the 8.25-point faces in twips.
inline constexpr int kTwipsPorPunto = 20;
inline constexpr int kTwipsPorPulgada = 1440;
inline constexpr int kTamanoFuenteTwips = 165;   // 8.25 points
