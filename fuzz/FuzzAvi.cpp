#include "formats/ClipAvi.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    ClipAvi::Leggi(QByteArray(reinterpret_cast<const char*>(dati), qsizetype(n)));
    return 0;
}
