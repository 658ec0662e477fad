#include "app/DimensioneCarattere.h"

#include "core/Globali.h"

namespace {

// Below 6 points a question does not read; above 72 a single answer no longer fits its box.
constexpr float Minimo = 6;
constexpr float Massimo = 72;

void Imposta(Globali& g, float dimensione) {
    g.DimCarattere = dimensione;
    g.CarattereSessione.Dimensione = dimensione;
}

} // namespace

void AumentaDimCarattere(Globali& g) {
    if (g.DimCarattere + 1 <= Massimo)
        Imposta(g, g.DimCarattere + 1);
}

void DiminuisciDimCarattere(Globali& g) {
    if (g.DimCarattere - 1 >= Minimo)
        Imposta(g, g.DimCarattere - 1);
}
