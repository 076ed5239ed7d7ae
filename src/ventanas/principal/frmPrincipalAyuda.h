#pragma once
// The main window's Help commands: the manual, the maker's web site, the
// version check, the about window, and the credits (Alt + right click on the
// numbers' "Azar" button).

#include <cstdint>

class QMainWindow;

// Wires the Help menu's entries and imgAyuda of `ventana` (found by their
// names). `idioma` is the window's language, read each time a command runs.
void ConectarAyuda(QMainWindow& ventana, const int16_t& idioma);

// The manual command: opens the manual in the program's own viewer; message 40 when
// it is missing or unreadable.
void AbrirManual(QMainWindow& ventana, int idioma);
