/*
 * Installs on a line edit an event filter that checks each typed character against FiltrarTecla
 * before the edit sees it, and swallows the key when the result refuses it. The filter is created
 * as a child of the edit, so it is destroyed with it.
 */
#include "ventanas/comun/FiltroTeclaCaja.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include "nucleo/FiltrarTecla.h"

namespace {

class FiltroTeclaCaja : public QObject {
public:
    FiltroTeclaCaja(QLineEdit* caja, int modo) : QObject(caja), caja_(caja), modo_(modo) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Events of other objects, and anything but a key press, go on unchanged.
        if (objeto != caja_ || evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Shortcut combinations pass, so copy, paste and the like still work.
        if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString texto = tecla->text();
        if (texto.isEmpty() || tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Escape ||
            tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Tab)
            return false;
        // The box's text as it will be when the key lands: a selected part is replaced.
        QString antes = caja_->text();
        // Removes the selection from a copy, because the typed key would replace it, so
        // FiltrarTecla judges the text that would result.
        if (caja_->hasSelectedText()) antes.remove(caja_->selectionStart(), caja_->selectedText().size());
        for (const QChar c : texto) {
            const ResultadoTecla r = FiltrarTecla(antes, c.unicode(), modo_);
            if (r.tecla == 0) {
                if (r.pitido) QApplication::beep();
                // Returning true eats the whole key event, so one refused character drops all the
                // text of that key.
                return true;
            }
        }
        return false;
    }

private:
    QLineEdit* caja_;
    int modo_;
};

}  // namespace

void AplicarFiltroTecla(QLineEdit* caja, int modo)
{
    caja->installEventFilter(new FiltroTeclaCaja(caja, modo));
}
