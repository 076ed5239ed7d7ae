#pragma once
// Wires the key filter of numeric text boxes (FiltrarTecla) into a QLineEdit:
// every typed character goes through it, a refused one is dropped (with a
// beep when the filter says so). Keys without text (arrows, Delete, Tab) and
// shortcuts pass untouched.

class QLineEdit;

void AplicarFiltroTecla(QLineEdit* caja, int modo);
