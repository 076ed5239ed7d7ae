#pragma once
// The pictures of the about and credits windows, drawn with QPainter (our own
// drawings: a ticket with its number grid and a star, a back arrow).

#include <QPixmap>

// The program's logo: a ticket with a grid of numbers, three crossed cells and a gold star.
QPixmap DibujoLogo(int lado);
// The credits picture: the logo over a panel with the program's name.
QPixmap DibujoCreditos(int ancho, int alto);
// The back button: a round arrow, highlighted while the pointer is over it.
QPixmap DibujoVolver(int lado, bool resaltado);
