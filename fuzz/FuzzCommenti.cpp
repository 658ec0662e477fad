#include "InterazioneNulla.h"
#include "bank/Commenti.h"
#include "core/Globali.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    Globali g;
    g.FileCommenti = QStringLiteral("Velmira.cmm");
    InterazioneNulla ui;
    LeggiCommenti(g, ui, QByteArray(reinterpret_cast<const char*>(dati), qsizetype(n)));
    return 0;
}
