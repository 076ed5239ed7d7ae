#pragma once
// The exchange vector between a filter dialog and a hit-count picker: entry c
// is 1 when the count c is chosen and 0 when not. It holds the counts 0..5 for
// frmAciertos and 0..50 for frmAciertosGRUPOS. The dialog fills it from its
// flags, the picker reads it when shown and writes it on every change, and the
// dialog copies it back when the picker closes (there is no cancel).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

using AciertosSeleccionados = std::vector<uint8_t>;

// The vector of a set of flags by count (1 where the flag is not 0).
template <std::size_t N>
AciertosSeleccionados AciertosDesdeFlags(const std::array<uint8_t, N>& flags)
{
    AciertosSeleccionados v(N, 0);
    for (std::size_t c = 0; c < N; ++c) v[c] = flags[c] != 0 ? 1 : 0;
    return v;
}

// Copies the vector back into the flags (missing entries count as 0).
template <std::size_t N>
void CopiarAciertos(const AciertosSeleccionados& v, std::array<uint8_t, N>& flags)
{
    for (std::size_t c = 0; c < N; ++c) flags[c] = (c < v.size() && v[c] != 0) ? 1 : 0;
}
