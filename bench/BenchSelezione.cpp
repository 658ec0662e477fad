#include "InterazioneNulla.h"
#include "StatoGenerato.h"
#include "selection/Estrazione.h"
#include "selection/Pool.h"

#include <benchmark/benchmark.h>

namespace {

// What start-up and every change of the archive or the options run before a session: candidate
// flags, archive counts, lists and the draw of 24/16/5 questions. Goal: under 1 ms.
void PoolListeEstrazione(benchmark::State& stato) {
    InterazioneNulla ui;
    Globali g = StatoGenerato(QString());
    g.OpzArchivio = 1110;
    for (auto _ : stato) {
        g.NumDomLiv = {0, 24, 16, 5};
        MarcaCandidate(g);
        ContaTipArch(g);
        CreaListe(g, ui);
        EstraiDomande(g, ui);
        benchmark::DoNotOptimize(g.DomEstratte(1, 1));
    }
}
BENCHMARK(PoolListeEstrazione)->Unit(benchmark::kMicrosecond);

// The "Miscelazione" command alone, on lists already built.
void SoloEstrazione(benchmark::State& stato) {
    InterazioneNulla ui;
    Globali g = StatoGenerato(QString());
    MarcaCandidate(g);
    CreaListe(g, ui);
    for (auto _ : stato) {
        EstraiDomande(g, ui);
        benchmark::DoNotOptimize(g.DomEstratte(1, 1));
    }
}
BENCHMARK(SoloEstrazione)->Unit(benchmark::kMicrosecond);

} // namespace
