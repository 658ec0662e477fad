#include "Sorgente.h"

#include <QByteArray>
#include <cstdlib>

// A source the compiler accepts must give a bank that reads back whole.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    std::mt19937 casuale(1);
    const EsitoCompilazione esito =
        CompilaSorgente(QByteArray(reinterpret_cast<const char*>(dati), qsizetype(n)), casuale);
    if (!esito.Errore.isEmpty())
        return 0;
    QByteArray sorgente;
    QString errore;
    if (!DecompilaBanca(esito.Banca, sorgente, errore))
        std::abort();
    return 0;
}
