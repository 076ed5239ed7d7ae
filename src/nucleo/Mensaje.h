#pragma once
#include <QString>

// Number of messages in the catalogue; valid numbers are 1..kNumeroMensajes.
inline constexpr int kNumeroMensajes = 90;

// Text of message `numero` (1..90) of the catalogue: Spanish when `idioma` is 1, English for any
// other value. A number outside 1..90 gives "ERROR 1" in both languages. Several texts are pieces
// that the caller joins with values (3 + count + 4, 18 + count + 19, 42 and 46 + a number);
// messages 5 and 6 hold two lines joined by "\r\n".
QString Mensaje(int numero, int idioma);

// The calculation's refusal of an exact count above the conditioned bets (no
// number of the catalogue carries it).
QString TextoErrorExactas(int idioma);
