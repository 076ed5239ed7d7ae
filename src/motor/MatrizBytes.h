#pragma once
// A bet matrix: rows of a fixed width (5 positions for numbers, 7 with the
// stars), one byte per position, held contiguously. Rows are 0-based here;
// the values inside keep their meaning (indices 1..n or numbers 1..50).

#include <cstddef>
#include <cstdint>
#include <vector>

class MatrizBytes {
public:
    explicit MatrizBytes(int ancho = 5) : ancho_(ancho) {}

    int Ancho() const { return ancho_; }
    std::size_t Filas() const { return datos_.size() / static_cast<std::size_t>(ancho_); }
    bool Vacia() const { return datos_.empty(); }

    // Replaces the matrix by `filas` rows, every position 0.
    void Redimensionar(std::size_t filas) { datos_.assign(filas * static_cast<std::size_t>(ancho_), 0); }
    // Keeps the first rows (or adds zero rows) up to `filas`.
    void Recortar(std::size_t filas) { datos_.resize(filas * static_cast<std::size_t>(ancho_), 0); }
    // Releases the memory as well as the rows.
    void Liberar() { std::vector<uint8_t>().swap(datos_); }
    void Reservar(std::size_t filas) { datos_.reserve(filas * static_cast<std::size_t>(ancho_)); }

    uint8_t* Fila(std::size_t r) { return datos_.data() + r * static_cast<std::size_t>(ancho_); }
    const uint8_t* Fila(std::size_t r) const { return datos_.data() + r * static_cast<std::size_t>(ancho_); }
    uint8_t& operator()(std::size_t r, int p) { return datos_[r * static_cast<std::size_t>(ancho_) + static_cast<std::size_t>(p)]; }
    uint8_t operator()(std::size_t r, int p) const { return datos_[r * static_cast<std::size_t>(ancho_) + static_cast<std::size_t>(p)]; }

    // Appends one row of Ancho() bytes.
    void AnadirFila(const uint8_t* fila) { datos_.insert(datos_.end(), fila, fila + ancho_); }

    std::vector<uint8_t>& Datos() { return datos_; }
    const std::vector<uint8_t>& Datos() const { return datos_; }

    bool operator==(const MatrizBytes&) const = default;

private:
    int ancho_;
    std::vector<uint8_t> datos_;
};
