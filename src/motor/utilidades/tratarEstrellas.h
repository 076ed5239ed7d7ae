#pragma once
// The star treatment of bet files, through two byte tables over all
// 2,118,760 ranks of 5-number sets: entry r of estrella1PorIndice
// (estrella2PorIndice) holds the first (second) star of the source bet whose
// five numbers have rank r, or 0 when no source bet has them; when several
// source bets share the numbers, the last one read sets the stars.
//
// Two treatments:
//  - copy: every different target bet (its first line in the file) gets the
//    stars the tables hold for its rank, or the two default stars when the
//    source has no bet with its numbers; repeated target bets (the same five
//    numbers) are written once;
//  - filter: every source bet, with the stars of its own line, is kept when
//    its first star is one of the allowed first stars and its second star one
//    of the allowed second stars.
// In the source a bet is repeated when an earlier line holds the same five
// numbers and the same two stars: the same numbers with other stars is
// another bet (a file saved with a star treatment holds each set of five once
// per star pair).

#include <array>
#include <cstdint>
#include <vector>

#include "motor/MatrizBytes.h"
#include "motor/Progreso.h"

struct TablasEstrellas {
    std::vector<uint8_t> estrella1PorIndice;   // by rank - 1
    std::vector<uint8_t> estrella2PorIndice;
    int32_t diferentes = 0;   // different source bets (numbers and stars)
    int32_t repetidas = 0;    // source lines whose numbers and stars were already met

    bool Vacias() const { return estrella1PorIndice.empty(); }
    void Liberar();
};

// Fills the tables from `origen` (rows of 7: numbers 0..4, stars 5 and 6) in
// file order. `progreso` is called every 10,000 bets (false stops: the
// tables are then released and false returned).
bool CargarTablasEstrellas(const MatrizBytes& origen, TablasEstrellas& tablas, const ProgresoCallback& progreso = {});

struct CuentaApuestas {
    int32_t diferentes = 0;
    int32_t repetidas = 0;
};
// The different sets of five numbers among the rows of `apuestas` (5 or 7
// positions), with a flag per rank.
CuentaApuestas ContarDiferentes(const MatrizBytes& apuestas, const ProgresoCallback& progreso = {});

struct ResultadoCopiaEstrellas {
    MatrizBytes apuestas{7};       // the different target bets, with stars
    int32_t encontradas = 0;       // bets whose stars came from the source
    int32_t noEncontradas = 0;     // bets that got the default stars
};
// Treatment 0 (copy). `destino` holds rows of 5 or 7 positions (its stars, if
// any, are not read); `estrella1` and `estrella2` are the default stars.
ResultadoCopiaEstrellas CopiarEstrellas(const MatrizBytes& destino, const TablasEstrellas& tablas, uint8_t estrella1,
                                        uint8_t estrella2);

// Treatment 1 (filter). `origen` holds rows of 7 positions; `primera[s]` /
// `segunda[s]` allow star s (1..12) in the first / second place. Every
// different source bet (numbers and stars) whose stars are allowed, in file
// order; a repeated line is written once.
MatrizBytes FiltrarPorEstrellas(const MatrizBytes& origen, const std::array<bool, 13>& primera,
                                const std::array<bool, 13>& segunda);
