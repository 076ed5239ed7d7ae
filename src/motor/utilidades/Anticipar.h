#pragma once
// A hint to the processor to bring a byte into cache ahead of its use: the
// rank-indexed tables are read or written at random, and asking for an entry
// a few bets ahead hides most of the wait. Without the compiler's builtin it
// does nothing.

#include <cstdint>

inline void Anticipar([[maybe_unused]] const uint8_t* direccion)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(direccion);
#endif
}
