#include "StatoGenerato.h"
#include "statistics/SelezioneFrequenze.h"

#include <benchmark/benchmark.h>

namespace {

// "Aggiorna valori" of the frequencies window over the whole bank, every category checked and a
// frequency range, the wait window aside. Goal: under 5 ms.
void AggiornaValoriFrequenze(benchmark::State& stato) {
    const Globali g = StatoGenerato(QString());
    SceltaFrequenze s;
    s.Categorie.fill(true);
    s.SelezionaFrequenze = true;
    s.Frequenze = {0, 1, 20};
    for (auto _ : stato) {
        const ValoriFrequenze v = AggiornaValori(g, s, [](int) {});
        benchmark::DoNotOptimize(v.DomSelLiv[0]);
    }
}
BENCHMARK(AggiornaValoriFrequenze)->Unit(benchmark::kMicrosecond);

} // namespace
