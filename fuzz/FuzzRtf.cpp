#include "formats/LettoreRtf.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    RtfInHtml(QByteArray(reinterpret_cast<const char*>(dati), qsizetype(n)));
    return 0;
}
