#pragma once
// The colours of the scrutiny window (red, green, blue).

#include <QColor>

namespace colores {

inline const QColor kVerdeClaro(192, 255, 192);     // a hit; a mark inside the main window's system
inline const QColor kRojoClaro(255, 192, 192);      // a miss; a mark outside the system
inline const QColor kAmarilloClaro(255, 255, 128);  // a small result
inline const QColor kGrisClaro(224, 224, 224);      // no result
inline const QColor kBlanco(255, 255, 255);
inline const QColor kTextoNumero(0, 0, 192);        // dark blue
inline const QColor kTextoEstrella(255, 0, 0);      // a marked star
inline const QColor kTextoEstrellaSinMarcar(255, 128, 128);

}  // namespace colores
