#pragma once
#include <QString>

// Key filter of the numeric text boxes. Modes in use:
//   1  digits
//   4  digits, "." and "," (a second "," is refused)
//   8  digits, and "-" or "+" only while the box is empty
//  17  digits and Enter (13)
// Escape (27) and Backspace (8) always pass. A refused key gives code 0 and a beep, except a sign
// refused in mode 8, which is dropped silently. Any other mode refuses every key silently.

inline constexpr int kTeclaRetroceso = 8;
inline constexpr int kTeclaIntro = 13;
inline constexpr int kTeclaEscape = 27;

struct ResultadoTecla {
    int tecla;    // the key to let through, 0 when refused
    bool pitido;  // true when the refusal must beep
};

// `textoCaja` is the box's text before the key, `tecla` the typed character code.
ResultadoTecla FiltrarTecla(const QString& textoCaja, int tecla, int modo);
