#include "InterazioneNulla.h"
#include "app/MDIPrincipale.h"
#include "core/Globali.h"
#include "statistics/frmVisGrafici.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Opening the results chart with its first type, 2-D bars, as "&Grafico" does the first time:
// building the window, the data of the session and the first complete paint.
void AperturaGraficoRisultati(benchmark::State& stato) {
    Globali g;
    for (int l = 1; l <= 4; ++l)
        for (int o = 1; o <= 3; ++o)
            g.RisSessione(l, o) = int16_t(l * 5 + o);
    InterazioneNulla ui;
    MDIPrincipale principale(g, &ui);
    for (auto _ : stato) {
        frmVisGrafici finestra(g, principale);
        finestra.show();
        finestra.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(AperturaGraficoRisultati)->Unit(benchmark::kMillisecond);

} // namespace
