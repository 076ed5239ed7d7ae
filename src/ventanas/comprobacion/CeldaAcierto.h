#pragma once
// One count of a hit-count picker: a chosen count is drawn on blue with white
// text, an unchosen one on white with black text. The choice is read back
// from the drawing (the blue background).

#include "ventanas/comun/Controles.h"

class CeldaAcierto : public EtiquetaPulsable {
    Q_OBJECT
public:
    CeldaAcierto(int cuenta, int lado, QWidget* padre = nullptr);

    void Elegir(bool elegido);
    bool Elegido() const;
};
