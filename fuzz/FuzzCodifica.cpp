#include "bank/Codifica.h"
#include "core/Byte.h"

#include <QByteArray>
#include <cstdlib>

// The first six bytes are the parameters Chiave, Salato and Passo; the rest is the line. Whatever
// they hold, the line is descrambled; when the scrambler takes them, it must also give the text
// back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n < 6)
        return 0;
    const char* p = reinterpret_cast<const char*>(dati);
    const int16_t chiave = LeggiI16(p);
    const int16_t salato = LeggiI16(p + 2);
    const int16_t passo = LeggiI16(p + 4);
    const QByteArray testo(p + 6, qsizetype(n - 6));

    DecodificaTesto(testo, chiave, salato, passo);

    std::mt19937 casuale(1);
    const QByteArray riga = CodificaTesto(testo, chiave, salato, passo, casuale);
    if (riga.isEmpty() || testo.isEmpty())
        return 0;
    const auto indietro = DecodificaTesto(riga, chiave, salato, passo);
    if (!indietro || *indietro != testo)
        std::abort();
    return 0;
}
