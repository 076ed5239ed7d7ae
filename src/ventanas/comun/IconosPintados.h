#pragma once
// The program's own pictures, painted with QPainter at every size asked for
// (so they stay sharp on any screen and need no image files).

#include <QIcon>

enum class Icono {
    Programa,          // window icon: a ticket with a star
    Calcular,          // calculator
    Garantias,         // shield with a tick
    Escrutador,        // magnifying glass over a ticket
    Analisis,          // bar chart
    SistemasPropios,   // grid with marked cells
    Imprimir,          // printer
    Espana,            // flag of Spain
    Inglaterra,        // flag of the United Kingdom
    Ayuda,             // question mark
    FlechaFila,        // small arrow pointing right (mark a row)
    FlechaColumna,     // small arrow pointing down (mark a column)
    Borrar,            // eraser: clear all
    MarcarTodo,        // ticked grid: mark all
    NuevaCombinacion,  // blank sheet with a sparkle
    DesactivarFiltros, // funnel crossed out
    ResumenFiltros,    // sheet with a funnel
    InformeEliminadas, // sheet with a cross
    AbrirFichero,      // open folder
    GuardarFichero,    // floppy disk
    BlocNotas,         // note pad
    InformeApuestas,   // printer with a sheet
    Detener,           // stop sign
};

QIcon IconoPintado(Icono icono);
