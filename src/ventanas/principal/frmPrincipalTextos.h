#pragma once
// Texts of the main window in both languages (idioma 1 Spanish, any other
// value English) that the code composes or shows outside CambiarIdioma.

#include <QString>

#include <cstdint>

// "n Números y s Estrellas" / "n Numbers and s Stars".
QString TextoTipoCombinacion(int numeros, int estrellas, int idioma);
// Name of filter 1..12 as its label shows it ("1.Bajos y Altos", "1.Low & High numbers").
QString TextoNombreFiltro(int filtro, int idioma);
// Caption of the waiting panel while filter 1..12 runs ("Filtrando ... Bajos y Altos").
QString TextoProgresoFiltro(int filtro, int idioma);
// Caption of the waiting panel when a calculation starts.
QString TextoAnalizando(int idioma);
// The count under the waiting panel's bar: "1.234.000 de 2.118.760 apuestas" / "1,234,000 of 2,118,760 bets".
QString TextoAvanceApuestas(int64_t hecho, int64_t total, int idioma);
// Warning about a group of filter 11 that has a file name and no loaded bets.
QString TextoAvisoGrupoSinApuestas(int grupo, int idioma);
// The third reduction method of cboMetodo ("Profundo" / "Deep") and its tool tip.
QString TextoMetodoProfundo(int idioma);
QString TextoAyudaMetodoProfundo(int idioma);
