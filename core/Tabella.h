#pragma once

#include <QtGlobal>
#include <vector>

// A two-dimensional table indexed from 0 to its upper bounds, both included, so that code can use
// the 1-based indexes of the program's tables and leave slot 0 unused where it has no meaning.
template <typename T> class Tabella {
public:
    Tabella() = default;
    Tabella(int ultimaRiga, int ultimaColonna) { Dimensiona(ultimaRiga, ultimaColonna); }

    // New bounds, every cell zero.
    void Dimensiona(int ultimaRiga, int ultimaColonna) {
        righe_ = ultimaRiga + 1;
        colonne_ = ultimaColonna + 1;
        celle_.assign(size_t(righe_) * size_t(colonne_), T{});
    }

    // New bounds keeping the cells that exist in both; new cells are zero.
    void Ridimensiona(int ultimaRiga, int ultimaColonna) {
        Tabella nuova(ultimaRiga, ultimaColonna);
        for (int r = 0; r < qMin(righe_, nuova.righe_); ++r)
            for (int c = 0; c < qMin(colonne_, nuova.colonne_); ++c)
                nuova(r, c) = (*this)(r, c);
        *this = std::move(nuova);
    }

    T& operator()(int r, int c) {
        Q_ASSERT(r >= 0 && r < righe_ && c >= 0 && c < colonne_);
        return celle_[size_t(r) * size_t(colonne_) + size_t(c)];
    }
    const T& operator()(int r, int c) const {
        Q_ASSERT(r >= 0 && r < righe_ && c >= 0 && c < colonne_);
        return celle_[size_t(r) * size_t(colonne_) + size_t(c)];
    }

    void Azzera() { std::fill(celle_.begin(), celle_.end(), T{}); }
    int UltimaRiga() const { return righe_ - 1; }
    int UltimaColonna() const { return colonne_ - 1; }

    bool operator==(const Tabella&) const = default;

private:
    int righe_ = 0;
    int colonne_ = 0;
    std::vector<T> celle_;
};
