#include "InterazioneNulla.h"
#include "StatoGenerato.h"
#include "bank/DocumentoDomande.h"
#include "bank/EsportaDomande.h"
#include "core/SalvaFile.h"
#include "selection/Estrazione.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// The generated bank with texts of the usual lengths: questions of about 150 characters,
// answers of about 60, a few accented letters.
Globali BancaConTesti(const QString& cartella) {
    Globali g = StatoGenerato(cartella);
    for (int k = 1; k <= g.TotDomande; ++k) {
        Domanda& d = g.Domande[size_t(k)];
        d.Testo = QStringLiteral("Secondo il codice civile, entro quale termine si prescrive il "
                                 "diritto al risarcimento del danno (domanda %1)? ")
                      .arg(k) +
                  QString(k % 60, u'x');
        for (int a = 1; a <= 4; ++a)
            d.Risp[size_t(a)] =
                QStringLiteral("Entro cinque anni dal giorno in cui è avvenuto %1").arg(a) +
                QString((k * a) % 30, u'y');
    }
    return g;
}

// "Salva domande G.U." on the whole bank, through the safe save: text, temporary file, sync,
// rename. Goal: under 50 ms and within 3 times of the plain write below.
void EsportaBancaIntera(benchmark::State& stato) {
    QTemporaryDir cartella;
    const Globali g = BancaConTesti(cartella.path());
    InterazioneNulla ui;
    const QString file = cartella.filePath(QStringLiteral("banca.txt"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(SalvaDomandeGU(g, ui, file));
    stato.SetBytesProcessed(stato.iterations() * QFile(file).size());
}
BENCHMARK(EsportaBancaIntera)->Unit(benchmark::kMillisecond);

// The text alone, without the disk.
void TestoBancaIntera(benchmark::State& stato) {
    const Globali g = BancaConTesti(QString());
    const QDateTime adesso = QDateTime::currentDateTime();
    for (auto _ : stato)
        benchmark::DoNotOptimize(TestoDomandeGU(g, adesso).size());
}
BENCHMARK(TestoBancaIntera)->Unit(benchmark::kMillisecond);

// The floor: the same bytes written by one QFile::write.
void ScritturaStessiByte(benchmark::State& stato) {
    QTemporaryDir cartella;
    const QByteArray byte =
        TestoDomandeGU(BancaConTesti(cartella.path()), QDateTime::currentDateTime());
    const QString file = cartella.filePath(QStringLiteral("banca.txt"));
    for (auto _ : stato) {
        QFile f(file);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(f.write(byte));
        f.close();
    }
    stato.SetBytesProcessed(stato.iterations() * byte.size());
}
BENCHMARK(ScritturaStessiByte)->Unit(benchmark::kMillisecond);

// The same bytes through the safe save alone: what the sync to disk costs.
void SalvaFileStessiByte(benchmark::State& stato) {
    QTemporaryDir cartella;
    const QByteArray byte =
        TestoDomandeGU(BancaConTesti(cartella.path()), QDateTime::currentDateTime());
    const QString file = cartella.filePath(QStringLiteral("banca.txt"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(SalvaFile(file, byte).Riuscito);
    stato.SetBytesProcessed(stato.iterations() * byte.size());
}
BENCHMARK(SalvaFileStessiByte)->Unit(benchmark::kMillisecond);

// The print document of a session of 45 questions, paginated. Goal: under 100 ms.
void DocumentoStampa45(benchmark::State& stato) {
    Globali g = BancaConTesti(QString());
    g.DomEstratte.Dimensiona(7, 45);
    for (int j = 1; j <= 45; ++j) {
        g.DomEstratte(1, j) = int16_t(j * 173);
        const std::array<int16_t, 4> ordine = MescolaRisposte(g.Casuale);
        for (int a = 1; a <= 4; ++a)
            g.DomEstratte(1 + a, j) = ordine[size_t(a - 1)];
        g.DomEstratte(6, j) = ordine[0];
    }
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                         QPageLayout::Millimeter);
    for (auto _ : stato) {
        const auto doc = DocumentoDomande(g, QDate::currentDate(), a4);
        benchmark::DoNotOptimize(doc->pageCount());
    }
}
BENCHMARK(DocumentoStampa45)->Unit(benchmark::kMillisecond);

} // namespace
