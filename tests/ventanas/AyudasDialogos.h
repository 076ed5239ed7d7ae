#pragma once
// Shared helper of the window tests: answers the shared file dialogs in turn
// (an empty answer is a cancel) and records what they were asked.

#include <QList>
#include <QString>

#include "ventanas/ficheros/DialogoFichero.h"

class Dialogos {
public:
    Dialogos()
    {
        EstablecerManejadorDialogo([this](const PeticionDialogo& p) {
            peticiones.append(p);
            return respuestas.isEmpty() ? RespuestaDialogo{} : respuestas.takeFirst();
        });
    }
    ~Dialogos() { EstablecerManejadorDialogo({}); }
    Dialogos(const Dialogos&) = delete;
    Dialogos& operator=(const Dialogos&) = delete;

    void Responder(const QString& ruta) { respuestas.append(RespuestaDialogo{ruta, 1}); }

    QList<PeticionDialogo> peticiones;
    QList<RespuestaDialogo> respuestas;
};
