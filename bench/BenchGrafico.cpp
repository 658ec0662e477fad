#include "statistics/Grafico.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QWindow>
#include <QtDataVisualization/Q3DBars>
#include <benchmark/benchmark.h>

#ifdef VELMIRA_QTCHARTS
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#endif

namespace {

constexpr int Righe = 7986;
constexpr int Serie = 9;
constexpr int Larghezza = 32700;
constexpr int Altezza = 600;

// The whole bank with the nine categories of the frequency window checked.
const DatiGrafico& BancaIntera() {
    static const DatiGrafico dati = [] {
        DatiGrafico d;
        QRandomGenerator caso(7);
        for (int i = 1; i <= Righe; ++i)
            d.Righe.append(QString::number(i));
        for (int s = 0; s < Serie; ++s) {
            SerieGrafico serie{QStringLiteral("Serie %1").arg(s + 1), caso.bounded(0x1000000u), {}};
            for (int i = 0; i < Righe; ++i)
                serie.Valori.append(caso.bounded(12));
            d.Serie.append(serie);
        }
        return d;
    }();
    return dati;
}

QImage& Tela() {
    static QImage tela(Larghezza, Altezza, QImage::Format_ARGB32_Premultiplied);
    return tela;
}

// Building the chart of the whole bank at the widest zoom and painting all of it, in strips as
// wide as a screen, as the user scrolls through it.
void GraficoCompleto_Velmira(benchmark::State& stato) {
    QImage striscia(1600, Altezza, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : stato) {
        Grafico g;
        g.resize(Larghezza, Altezza);
        g.ImpostaDati(BancaIntera());
        for (int x = 0; x < Larghezza; x += striscia.width())
            g.render(&striscia, QPoint(), QRegion(x, 0, striscia.width(), Altezza));
        benchmark::DoNotOptimize(striscia.constBits());
    }
}
BENCHMARK(GraficoCompleto_Velmira)->Unit(benchmark::kMillisecond);

// The same in one image of the whole width: a bar is a column of pixels, each a row of the image
// apart, so the cost here is memory.
void GraficoCompleto_Velmira_ImmagineIntera(benchmark::State& stato) {
    for (auto _ : stato) {
        Grafico g;
        g.resize(Larghezza, Altezza);
        g.ImpostaDati(BancaIntera());
        g.render(&Tela());
        benchmark::DoNotOptimize(Tela().constBits());
    }
}
BENCHMARK(GraficoCompleto_Velmira_ImmagineIntera)->Unit(benchmark::kMillisecond);

#ifdef VELMIRA_QTCHARTS
// The same chart by Qt Charts, for comparison.
void GraficoCompleto_QtCharts(benchmark::State& stato) {
    for (auto _ : stato) {
        auto* barre = new QBarSeries;
        for (const SerieGrafico& s : BancaIntera().Serie) {
            auto* insieme = new QBarSet(s.Nome);
            for (const double v : s.Valori)
                insieme->append(v);
            barre->append(insieme);
        }
        auto* grafico = new QChart;
        grafico->addSeries(barre);
        grafico->createDefaultAxes();
        QChartView vista(grafico);
        vista.resize(Larghezza, Altezza);
        QPainter p(&Tela());
        vista.render(&p);
        benchmark::DoNotOptimize(Tela().constBits());
    }
}
BENCHMARK(GraficoCompleto_QtCharts)->Unit(benchmark::kMillisecond)->Iterations(2);
#endif

// The chart of the whole bank zoomed inside a window 1600 pixels wide: one zoom step or one
// scroll, then the repaint of what is on screen.
void GraficoRidisegno(benchmark::State& stato) {
    QWidget contenitore;
    contenitore.resize(1600, Altezza);
    Grafico g(&contenitore);
    g.resize(Larghezza, Altezza);
    g.ImpostaDati(BancaIntera());
    contenitore.show();
    QApplication::processEvents();
    int passo = 0;
    for (auto _ : stato) {
        if (passo % 2 == 0)
            g.resize(passo % 4 == 0 ? Larghezza * 5 / 6 : Larghezza, Altezza);
        else
            g.move(-(passo * 997) % (Larghezza / 2), 0);
        contenitore.repaint();
        ++passo;
    }
}
BENCHMARK(GraficoRidisegno)->Unit(benchmark::kMillisecond);

// The first frame of the 3-D bars of the whole bank (needs OpenGL: run by hand under xvfb-run).
void GraficoPrimoFotogramma3D(benchmark::State& stato) {
    for (auto _ : stato) {
        Grafico g;
        g.resize(1600, Altezza);
        g.ImpostaDati(BancaIntera());
        g.ImpostaTipo(TipoGrafico::Barre3D);
        if (!g.Mostra3D()) {
            stato.SkipWithError("OpenGL non disponibile");
            break;
        }
        g.show();
        // The 3-D window draws on its own: a frame rendered to an image is the first one finished.
        for (QWindow* finestra : QGuiApplication::allWindows())
            if (auto* barre = qobject_cast<Q3DBars*>(finestra))
                benchmark::DoNotOptimize(barre->renderToImage().size());
    }
}
BENCHMARK(GraficoPrimoFotogramma3D)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // Painting needs no screen: without a display the charts are drawn off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
