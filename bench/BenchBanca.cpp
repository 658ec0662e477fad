#include "InterazioneNulla.h"
#include "bank/CaricaDomande.h"
#include "bank/Codifica.h"
#include "core/Cp1252.h"
#include "core/Globali.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A full-size bank with texts of the usual lengths, written once to a temporary folder.
struct BancaIntera {
    BancaIntera() {
        std::mt19937 casuale(1);
        QByteArray b;
        for (int i = 0; i < 8; ++i)
            b += "intestazione\r\n";
        auto riga = [&](const QString& t) {
            b += CodificaTesto(ACp1252(t), ParBanca.Chiave, ParBanca.Salato, ParBanca.Passo,
                               casuale) +
                 "\r\n";
        };
        const QString domanda = QStringLiteral(
            "Secondo il codice civile, entro quale termine si prescrive il diritto al "
            "risarcimento del danno derivante da fatto illecito, salvo i casi previsti? %1");
        for (int i = 1; i <= DomandeBanca; ++i) {
            b += QByteArray::number(i) + "," + QByteArray::number(i % 3 + 1) + ",0,C4\r\n";
            // Lengths vary as in a real bank, so that few lines share their length.
            riga(domanda.arg(i) + QString(i % 151, u'x'));
            for (int j = 1; j <= 4; ++j)
                riga(QStringLiteral("In cinque anni dal giorno in cui il fatto si è verificato %1")
                         .arg(j) +
                     QString((i * j) % 83, u'y'));
        }
        percorso = dir.path() + QStringLiteral("/Velmira.qst");
        QFile f(percorso);
        f.open(QIODevice::WriteOnly);
        f.write(b);
    }
    QTemporaryDir dir;
    QString percorso;
};

const BancaIntera& Banca() {
    static const BancaIntera banca;
    return banca;
}

// The floor: reading the file and splitting it into lines, nothing more.
void LetturaERighe(benchmark::State& stato) {
    for (auto _ : stato) {
        QFile f(Banca().percorso);
        f.open(QIODevice::ReadOnly);
        const QByteArray tutto = f.readAll();
        const QList<QByteArray> righe = tutto.split('\n');
        benchmark::DoNotOptimize(righe.size());
    }
}
BENCHMARK(LetturaERighe)->Unit(benchmark::kMillisecond);

void CaricamentoBanca(benchmark::State& stato) {
    InterazioneNulla ui;
    for (auto _ : stato) {
        Globali g;
        g.CartellaRisorse = Banca().dir.path();
        CaricaDomande(g, ui, Banca().percorso);
        benchmark::DoNotOptimize(g.Domande.data());
    }
}
BENCHMARK(CaricamentoBanca)->Unit(benchmark::kMillisecond);

} // namespace
