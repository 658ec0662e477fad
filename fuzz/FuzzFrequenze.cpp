#include "InterazioneNulla.h"
#include "archives/Frequenze.h"
#include "bank/CaricaDomande.h"
#include "core/Globali.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    Globali g;
    g.TotDomande = DomandeBanca;
    InterazioneNulla ui;
    LeggiFrequenze(g, ui, QByteArray(reinterpret_cast<const char*>(dati), qsizetype(n)),
                   DomandeBanca, QStringLiteral("Frequenze1.fre"));
    return 0;
}
