#pragma once
// A set of whole numbers 0..n-1 for the local searches: insert, remove and
// membership in O(1), members listed densely (for drawing one at random and
// walking them all), in no particular order.

#include <cstdint>
#include <vector>

class ConjuntoIndexado {
public:
    // Holds every number 0..n-1.
    void Todos(int32_t n)
    {
        miembros_.resize(static_cast<std::size_t>(n));
        lugar_.resize(static_cast<std::size_t>(n));
        for (int32_t x = 0; x < n; ++x) {
            miembros_[static_cast<std::size_t>(x)] = x;
            lugar_[static_cast<std::size_t>(x)] = x;
        }
    }
    // Holds nothing, for numbers 0..n-1.
    void Ninguno(int32_t n)
    {
        miembros_.clear();
        lugar_.assign(static_cast<std::size_t>(n), -1);
    }
    void Reservar(std::size_t miembros) { miembros_.reserve(miembros); }
    // x must be a member.
    void Quitar(int32_t x)
    {
        const int32_t p = lugar_[static_cast<std::size_t>(x)];
        const int32_t ultimo = miembros_.back();
        miembros_[static_cast<std::size_t>(p)] = ultimo;
        lugar_[static_cast<std::size_t>(ultimo)] = p;
        miembros_.pop_back();
        lugar_[static_cast<std::size_t>(x)] = -1;
    }
    // x must not be a member.
    void Anadir(int32_t x)
    {
        lugar_[static_cast<std::size_t>(x)] = static_cast<int32_t>(miembros_.size());
        miembros_.push_back(x);
    }
    bool Contiene(int32_t x) const { return lugar_[static_cast<std::size_t>(x)] >= 0; }

    bool empty() const { return miembros_.empty(); }
    std::size_t size() const { return miembros_.size(); }
    int32_t operator[](std::size_t i) const { return miembros_[i]; }
    int32_t front() const { return miembros_.front(); }
    const std::vector<int32_t>& Miembros() const { return miembros_; }
    std::vector<int32_t>::const_iterator begin() const { return miembros_.begin(); }
    std::vector<int32_t>::const_iterator end() const { return miembros_.end(); }

private:
    std::vector<int32_t> miembros_;
    std::vector<int32_t> lugar_;   // per number: its place in miembros_, or -1
};
