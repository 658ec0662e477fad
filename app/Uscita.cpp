#include "app/Uscita.h"

#include "app/Config.h"
#include "app/Globali.h"

bool EsciProgramma(Globali& g, Interazione& ui) {
    Q_UNUSED(ui);
    CaricaSalvaConfig(1, g);
    return false;
}
