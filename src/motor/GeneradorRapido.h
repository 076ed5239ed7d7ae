#pragma once
// A small, fast generator for the local searches' moves (splitmix64), seeded
// from the program's generator so that runs repeat with a fixed seed.

#include <cstdint>

class GeneradorRapido {
public:
    explicit GeneradorRapido(uint64_t semilla) : s_(semilla) {}
    uint64_t Siguiente()
    {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform 0..n-1 (n >= 1).
    uint64_t Menor(uint64_t n) { return static_cast<uint64_t>((static_cast<unsigned __int128>(Siguiente()) * n) >> 64); }
    // Uniform in [0, 1), 53 bits.
    double Uniforme() { return static_cast<double>(Siguiente() >> 11) * 0x1.0p-53; }

private:
    uint64_t s_;
};
