#include "InterazioneNulla.h"
#include "StatoGenerato.h"
#include "archives/Archivio.h"
#include "archives/Frequenze.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// "Salva archivio" followed by opening both archives again, on full-size files written to disk
// for real. Goal: under 10 ms together.
void SalvaECaricaArchivi(benchmark::State& stato) {
    InterazioneNulla ui;
    QTemporaryDir cartella;
    Globali g = StatoGenerato(cartella.path());
    for (auto _ : stato) {
        CaricaSalvaArchivio(g, ui, 1, g.TotDomande, g.ArchiviRecenti[1]);
        CaricaSalvaFrequenze(g, ui, 1, g.TotDomande, g.FileFrequenze);
        CaricaSalvaArchivio(g, ui, 0, g.TotDomande, g.ArchiviRecenti[1]);
        CaricaSalvaFrequenze(g, ui, 0, g.TotDomande, g.FileFrequenze);
        benchmark::DoNotOptimize(g.StatoDomande(1, 1));
    }
}
BENCHMARK(SalvaECaricaArchivi)->Unit(benchmark::kMillisecond);

} // namespace
