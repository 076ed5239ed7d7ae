#pragma once
// The random draw of the scrutiny: five numbers that always include the
// numbers the user fixed, and two stars. The caller seeds the generator (from
// the clock before each part, as the scrutiny does; with a fixed value in tests).

#include <array>
#include <cstdint>
#include <vector>

#include "motor/Aleatorio.h"

// Draws 5 numbers keeping every number of `fijos` (distinct values 1..50, at
// most 5; more are cut to the first 5). The numbers 1..50 that are not fixed
// are listed ascending (i of them); for c = 1 .. i - 45 entry c is swapped with
// the entry at Int(u * i) + 1; the draw is the first i - 45 entries followed by
// the fixed numbers. Returned ascending.
std::array<uint8_t, 5> SortearNumeros(const std::vector<uint8_t>& fijos, Aleatorio& aleatorio);

// Draws 2 stars: the list 1..12, entries 1 and 2 each swapped with the entry
// at Int(u * 12) + 1, the first two taken. Returned ascending.
std::array<uint8_t, 2> SortearEstrellas(Aleatorio& aleatorio);
