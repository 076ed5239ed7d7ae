#pragma once
// The program's pseudo-random generator. Reseeded with fixed values where a
// result must repeat (reductions, exact-count completion) and from the clock
// where it should not (random marks, random stars, random order).

#include <cstdint>
#include <random>

class Aleatorio {
public:
    Aleatorio() { Sembrar(0); }
    void Sembrar(uint64_t semilla) { gen_.seed(semilla); }
    void SembrarReloj();
    // Uniform in [0, 1), 53 bits.
    double Uniforme() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
    // Int(u * n): uniform whole number 0..n-1 (n >= 1).
    int64_t Entero(int64_t n) { return static_cast<int64_t>(Uniforme() * static_cast<double>(n)); }

private:
    std::mt19937_64 gen_;
};
