#include "core/Config.h"
#include "core/Globali.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    Globali g;
    LeggiConfig(g, QByteArray(reinterpret_cast<const char*>(dati), qsizetype(n)));
    return 0;
}
