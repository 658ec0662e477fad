#include "formats/LettoreRtf.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

namespace {

// About 1 MB written as the help documents are: font and colour tables, an ignored destination,
// centred titles, indented bullet lists, bold runs, Windows-1252 escapes and paragraph spacing.
QByteArray DocumentoGuida() {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                     "{\\colortbl ;\\red31\\green73\\blue125;\\red96\\green96\\blue96;}\n"
                     "{\\*\\generator Velmira;}\n\\viewkind4\\uc1\\f0\\fs20\n";
    for (int sezione = 1; rtf.size() < 1024 * 1024; ++sezione) {
        rtf += "\\pard\\qc\\sa240\\cf1\\b\\fs32 Capitolo " + QByteArray::number(sezione) +
               "\\b0\\fs20\\cf0\\par\n"
               "\\pard\\sa120 Le domande hanno un livello di difficolt\\'e0 da 1 a 3; "
               "la sessione si svolge come esercitazione o come simulazione.\\par\n"
               "\\pard\\sb240\\sa80\\cf1\\b\\fs24 Come si lavora\\b0\\fs20\\cf0\\par\n";
        for (int voce = 0; voce < 5; ++voce)
            rtf += "\\pard\\li400\\fi-200\\sa80 \\bullet  {\\b Salva archivio} (Ctrl+S): salva "
                   "l'archivio delle domande estratte finch\\'e9 non lo cambi; se \\'e8 stato "
                   "modificato, prima chiede se salvarlo.\\par\n";
    }
    return rtf + "}";
}

void BM_RtfInHtml(benchmark::State& state) {
    const QByteArray rtf = DocumentoGuida();
    for (auto _ : state)
        benchmark::DoNotOptimize(RtfInHtml(rtf));
    state.SetBytesProcessed(int64_t(state.iterations()) * rtf.size());
}
BENCHMARK(BM_RtfInHtml)->Unit(benchmark::kMillisecond);

} // namespace
