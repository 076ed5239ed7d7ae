#pragma once
// Every setting of the twelve filters in one record: written by the settings
// dialogs, the XML base reader and InicializarFiltros, read by the filter
// engine (modFiltros), the reports and the XML base writer.
//
// Index convention: every vector is indexed exactly as the settings are
// numbered. A vector of counts (hits 0..5) has six entries 0..5. A vector
// numbered from 1 (figure 1..7, number 1..50, group 1..150, row 1..240,
// position 1..5, interval 1..6, ...) has one extra slot 0 that is never used
// and stays 0, so that `FigurasDecenas[3]` is figure 3 and
// `GruposNumeros[7][24]` says whether number 24 belongs to group 7.
//
// Flags hold 0 or 1 (1: accepted / member); the engine reads any non-zero
// byte as 1.
//
// The record is an ordinary value: copy it, compare it, reset it. The loaded
// bets of filter 11 (about half a megabyte) live on the heap, so a record on
// the stack is small (about 30 KB).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kNumGruposNumeros = 150;        // filter 4
inline constexpr int kNumBloquesRelacionados = 60;   // filter 9
inline constexpr int kFilasRelacionados = 240;       // filter 9: 4 rows per block
inline constexpr int kNumGruposApuestas = 5;         // filter 11
inline constexpr int kMaxApuestasGrupo = 12000;      // filter 11: bets per group
inline constexpr int kNumGruposValoracion = 10;      // filter 12
inline constexpr int kNumIntervalosSuma = 6;         // filter 7
inline constexpr int kNumIntervalosValoracion = 4;   // filter 12

// Flags by count of hits 0..5.
using FlagsAciertos = std::array<uint8_t, 6>;
// Flags by figure 1..7 (slot 0 unused).
using FlagsFiguras = std::array<uint8_t, 8>;
// Flags by number 1..50 (slot 0 unused).
using FlagsNumeros = std::array<uint8_t, 51>;
// One loaded bet of filter 11: numbers in positions 1..5 (slot 0 unused).
using ApuestaCargada = std::array<uint8_t, 6>;

// The part of the record that InicializarFiltros resets: everything but the
// loaded bets of filter 11 and their per-bet hit ranges.
struct AjustesFiltros {
    // --- 1. Bajos y Altos (low 1..24, high 25..50) ---
    FlagsAciertos Bajos{};
    FlagsAciertos Altos{};

    // --- 2. Decenas (1..9, 10..19, 20..29, 30..39, 40..50) ---
    FlagsAciertos Decena0109{};
    FlagsAciertos Decena1019{};
    FlagsAciertos Decena2029{};
    FlagsAciertos Decena3039{};
    FlagsAciertos Decena4050{};
    FlagsFiguras FigurasDecenas{};

    // --- 3. Distancias: an interval with both bounds 0 is inactive ---
    int16_t Distancia12Minima = 0, Distancia12Maxima = 0;
    int16_t Distancia23Minima = 0, Distancia23Maxima = 0;
    int16_t Distancia34Minima = 0, Distancia34Maxima = 0;
    int16_t Distancia45Minima = 0, Distancia45Maxima = 0;
    int16_t Distancia15Minima = 0, Distancia15Maxima = 0;   // the span ("General")
    int16_t DistanciasOrdenadas = 0;                        // 1: sort the four gaps first

    // --- 4. Grupos de números: [group 1..150][number 1..50] and [group][hits 0..5] ---
    std::array<FlagsNumeros, kNumGruposNumeros + 1> GruposNumeros{};
    std::array<FlagsAciertos, kNumGruposNumeros + 1> GruposAciertos{};
    int16_t BloqueGrupos = 1;   // dialog page 1..50 (groups 3p-2..3p)

    // --- 5. Pares e Impares: by count of even numbers ---
    FlagsAciertos ParesActivos{};

    // --- 6. Seguidos: by length of the longest run (1..5), and by figure ---
    FlagsAciertos NumerosSeguidos{};
    FlagsFiguras FigurasSeguidos{};

    // --- 7. Sumas: intervals 1..6; both bounds 0 is inactive ---
    std::array<int16_t, kNumIntervalosSuma + 1> SumaMinima{};
    std::array<int16_t, kNumIntervalosSuma + 1> SumaMaxima{};

    // --- 8. Terminaciones: [last digit 0..9][count 0..5], sum of last digits, figure ---
    std::array<FlagsAciertos, 10> TerminadosEn{};
    uint8_t SumaTerminacionesMinimo = 0;
    uint8_t SumaTerminacionesMaximo = 45;
    FlagsFiguras FigurasTerminaciones{};

    // --- 9. Gru. Relacionados: subgroup s and condition c of block b are row 4(b-1)+s / 4(b-1)+c ---
    std::array<FlagsNumeros, kFilasRelacionados + 1> SubgruposNumeros{};      // [row 1..240][number]
    std::array<FlagsAciertos, kFilasRelacionados + 1> CondicionesAciertos{};  // [row 1..240][hits]
    int16_t BloqueGruposRelacionados = 1;   // block shown by the dialog, 1..60

    // --- 10. Posiciones: [position 1..5][number 1..50]; an empty position is free ---
    std::array<FlagsNumeros, 6> PosicionesNumeros{};

    // --- 11. Grupos Apuestas: groups 1..5 ---
    std::array<std::string, kNumGruposApuestas + 1> nombreFicheroGRUPOSdeAPUESTAS{};   // empty: group off
    std::array<int32_t, kNumGruposApuestas + 1> numeroApuestasTotalesGRUPOSdeAPUESTAS{};
    std::array<int32_t, kNumGruposApuestas + 1> aciertosMinimoGRUPOSdeAPUESTAS{};
    std::array<int32_t, kNumGruposApuestas + 1> aciertosMaximoGRUPOSdeAPUESTAS{};
    int16_t GrupoApuestasActual = 1;   // group shown by the dialog, 1..5

    // --- 12. Valoraciones: [group 1..10][number 1..50] and [group][interval 1..4] ---
    std::array<std::array<int16_t, 51>, kNumGruposValoracion + 1> valoraciones{};
    std::array<std::array<int16_t, kNumIntervalosValoracion + 1>, kNumGruposValoracion + 1> ValoracionMinima{};
    std::array<std::array<int16_t, kNumIntervalosValoracion + 1>, kNumGruposValoracion + 1> ValoracionMaxima{};
    int16_t ValoracionActual = 1;   // group shown by the dialog, 1..10

    bool operator==(const AjustesFiltros&) const = default;
};

// The whole record. The exchange vector of the hit-count picker
// (AciertosSeleccionados) is not part of it; it belongs to the dialogs.
struct ConfiguracionFiltros : AjustesFiltros {
    // Filter 11, kept by InicializarFiltros:
    // ApuestasGrupo[g][k][p]: number in position p (1..5) of loaded bet k (1..12000) of group g (1..5).
    std::vector<std::array<ApuestaCargada, kMaxApuestasGrupo + 1>> ApuestasGrupo =
        std::vector<std::array<ApuestaCargada, kMaxApuestasGrupo + 1>>(kNumGruposApuestas + 1);
    // AciertosMinimoApuesta[g][k] / AciertosMaximoApuesta[g][k]: the candidate hits loaded bet k
    // when it shares at least / at most that many numbers with it.
    std::vector<std::array<uint8_t, kMaxApuestasGrupo + 1>> AciertosMinimoApuesta =
        std::vector<std::array<uint8_t, kMaxApuestasGrupo + 1>>(kNumGruposApuestas + 1);
    std::vector<std::array<uint8_t, kMaxApuestasGrupo + 1>> AciertosMaximoApuesta =
        std::vector<std::array<uint8_t, kMaxApuestasGrupo + 1>>(kNumGruposApuestas + 1);

    bool operator==(const ConfiguracionFiltros&) const = default;
};

// Resets every setting to its default (every filter inert). Leaves the loaded
// bets of filter 11 and their per-bet ranges as they are.
void InicializarFiltros(ConfiguracionFiltros& config);

// "n/N" for the four group-style filters, by name: "GRUPOS DE NUMEROS" (groups
// with an accepted count, of 150), "GRUPOS RELACIONADOS" (blocks with a number
// in a subgroup, of 60), "GRUPOS DE APUESTAS" (groups with a file name, of 5),
// "VALORACIONES" (groups with a non-zero interval bound, of 10). Any other name
// gives an empty text.
std::string ResumenFiltro(const ConfiguracionFiltros& config, std::string_view nombre);
