#pragma once
// The work state of one run of the program: the marks, the bet matrices of
// every stage of a calculation, the draw, the price, the language and the
// reduction's vectors. One instance, owned by the application and passed by
// reference to whatever reads or writes it.

#include <array>
#include <cstdint>
#include <vector>

#include "motor/MatrizBytes.h"

struct ParEstrellas {
    uint8_t primera = 0;
    uint8_t segunda = 0;
    bool operator==(const ParEstrellas&) const = default;
};

struct EstadoTrabajo {
    // Marked numbers, ascending values 1..50 (entry i-1 is index i).
    int16_t NumNumerosMarcados = 0;
    std::vector<uint8_t> NumerosMarcados;

    // Index form (positions 1..5 hold indices 1..NumNumerosMarcados).
    MatrizBytes ApuestasDesarrolladas{5};
    int32_t NumApuestasDesarrolladas = 0;
    std::vector<uint8_t> ApuestasEliminadas;   // per developed bet: 0 kept, 1 removed
    bool SinEliminadas = false;
    MatrizBytes ApuestasCondicionadas{5};

    // Value form.
    MatrizBytes ApuestasReducidas{7};
    MatrizBytes ApuestasFichero{5};
    int32_t NumApuestasFichero = 0;
    std::array<uint8_t, 7> CombinacionGanadora{1, 2, 3, 4, 5, 6, 7};

    double PrecioApuesta = 2.5;
    int16_t Idioma = 1;          // 1 Spanish, 2 English
    bool BaseGuardada = true;

    // Print settings (config_imp.txt): the ticket picture's offsets on the page in twips (may be
    // negative) and the index of the orientation list (0 portrait, 1 landscape).
    int32_t MargenSuperior = 1000;
    int32_t MargenIzquierdo = 1000;
    int32_t OrientacionPapel = 0;

    // Bets each filter removed in the last calculation (filter k at k-1).
    std::array<int32_t, 12> EliminadasPorFiltro{};

    // Star pairs of the star treatment.
    std::vector<ParEstrellas> ParesEstrellas;
    int16_t NumParesEstrellas = 0;

    // Reduction: the bet columns, their ranks and the rank-indexed vectors,
    // alive only while a reduction runs (PrepararReduccion / LiberarReduccion).
    // Column b of the marked-index x bet incidence matrix is held as the five
    // marked indices (ascending) where that column holds 1: row b of
    // MatrizApuestas, one byte per position instead of one per marked number.
    MatrizBytes MatrizApuestas{5};
    int32_t NumApuestasMatriz = 0;
    std::vector<int32_t> RangosCondicionadas;   // per column: rank of its index set
    std::vector<uint8_t> EsCondicionada;        // by rank (Optimus): bit 0 a conditioned set, bit 1 covered in this cycle
    std::vector<int32_t> Cobertura;             // by rank (Optimus): uncovered conditioned sets within reach
    std::vector<int32_t> CoberturaGuardada;     // by rank: Cobertura before the first cycle
    std::vector<int32_t> OrdenApuestas;         // columns (from 0) in visiting order

    // Count of reduced bets as the main window shows it (rows without stars).
    int32_t NumApuestasReducidas = 0;
};
