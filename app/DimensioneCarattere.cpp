#include "app/DimensioneCarattere.h"

#include "core/Globali.h"

#include <cmath>

void AumentaDimCarattere(Globali& g) {
    g.DimCarattere = std::fabs(g.DimCarattere + 1);
    g.CarattereSessione.Dimensione = g.DimCarattere;
}

void DiminuisciDimCarattere(Globali& g) {
    g.DimCarattere = std::fabs(g.DimCarattere - 1);
    if (std::floor(g.DimCarattere) == 0)
        g.DimCarattere += 1;
    g.CarattereSessione.Dimensione = g.DimCarattere;
}
