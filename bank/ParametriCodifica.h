#pragma once

#include <cstdint>

// Constants of the line scrambler, the same in both directions.
//  - CodBase is above CR (13) and LF (10): line ends are never produced nor altered.
//  - CodBase + NumCod - 1 = 255: the transformed range ends at the last code of the code page, so
//    every code of the range survives a round trip.
//  - Chiave <= NumCod / 2 keeps every intermediate value of the inverse non-negative.
// Bank files must be written with exactly the values they are read with.
constexpr int CodBase = 32;
constexpr int NumCod = 224;
constexpr float ScalaSeno = 3.7f;

static_assert(CodBase > 13 && CodBase + NumCod - 1 == 255);

struct ParametriCodifica {
    int16_t Chiave;
    int16_t Salato;
    int16_t Passo;
};

// The set the bank's question and answer lines are scrambled with.
constexpr ParametriCodifica ParBanca{71, 0, 1};

static_assert(ParBanca.Chiave >= 0 && ParBanca.Chiave <= NumCod / 2);
