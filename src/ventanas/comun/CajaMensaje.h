#pragma once
// The program's one way of showing a message box: title "TORVESA", the icon
// of the kind of message, and for questions the buttons Yes and No with No as
// the default. Tests replace the boxes through a handler so that no test ever
// blocks on a modal box.

#include <QString>

#include <functional>

class QWidget;

enum class IconoMensaje { Critico, Exclamacion, Pregunta, Informacion };

struct MensajeCaja {
    QString texto;
    IconoMensaje icono = IconoMensaje::Informacion;
    bool siNo = false;   // a Yes/No question
};

namespace CajaMensaje {

// A critical box ("ERROR ...").
void Error(QWidget* padre, const QString& texto);
// An exclamation box ("AVISO ...").
void Aviso(QWidget* padre, const QString& texto);
// An information box.
void Informacion(QWidget* padre, const QString& texto);
// A question with Yes and No, No as default; true when the answer is Yes.
bool Pregunta(QWidget* padre, const QString& texto);

// Test seam. While a handler is set, every box goes to it instead of the
// screen; its result is the answer to a question (true = Yes) and is ignored
// for the other boxes. An empty handler brings back the real boxes.
using Manejador = std::function<bool(const MensajeCaja&)>;
void EstablecerManejador(Manejador manejador);

}  // namespace CajaMensaje
