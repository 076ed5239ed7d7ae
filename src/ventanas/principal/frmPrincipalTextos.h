#pragma once
// Texts of the main window in both languages (idioma 1 Spanish, any other
// value English) that the code composes or shows outside CambiarIdioma.

#include <QString>

// "n Números y s Estrellas" / "n Numbers and s Stars".
QString TextoTipoCombinacion(int numeros, int estrellas, int idioma);
// Name of filter 1..12 as its label shows it ("1.Bajos y Altos", "1.Low & High numbers").
QString TextoNombreFiltro(int filtro, int idioma);
// Caption of the waiting panel while filter 1..12 runs ("Filtrando ... Bajos y Altos").
QString TextoProgresoFiltro(int filtro, int idioma);
// Caption of the waiting panel when a calculation starts.
QString TextoAnalizando(int idioma);
// Warning about a group of filter 11 that has a file name and no loaded bets.
QString TextoAvisoGrupoSinApuestas(int grupo, int idioma);
// The third reduction method of cboMetodo ("Profundo" / "Deep") and its tool tip.
QString TextoMetodoProfundo(int idioma);
QString TextoAyudaMetodoProfundo(int idioma);
