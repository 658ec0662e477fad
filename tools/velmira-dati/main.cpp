#include "DatiArchivio.h"
#include "Sorgente.h"
#include "core/SalvaFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <chrono>
#include <cstdio>

namespace {

QTextStream& Errori() {
    static QTextStream err(stderr);
    return err;
}

int Uso() {
    Errori() << "Uso:\n"
                "  velmira-dati compila SORGENTE DESTINAZIONE.qst\n"
                "  velmira-dati decompila BANCA.qst\n"
                "  velmira-dati archivio ARCHIVIO.gle\n"
                "  velmira-dati frequenze FREQUENZE.fre\n";
    return 2;
}

bool LeggiFile(const QString& percorso, QByteArray& contenuto) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        Errori() << "Impossibile leggere " << percorso << ": " << file.errorString() << "\n";
        return false;
    }
    contenuto = file.readAll();
    return true;
}

int Compila(const QString& sorgente, const QString& destinazione) {
    QByteArray testo;
    if (!LeggiFile(sorgente, testo))
        return 1;
    std::mt19937 casuale(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
    const EsitoCompilazione esito = CompilaSorgente(testo, casuale);
    if (!esito.Errore.isEmpty()) {
        Errori() << sorgente << ": " << esito.Errore << "\n";
        return 1;
    }
    const EsitoSalvataggio scrittura = SalvaFile(destinazione, esito.Banca);
    if (!scrittura.Riuscito) {
        Errori() << "Impossibile scrivere " << destinazione << ": " << scrittura.Motivo << "\n";
        return 1;
    }
    return 0;
}

int Decompila(const QString& banca) {
    QByteArray contenuto, sorgente;
    QString errore;
    if (!LeggiFile(banca, contenuto))
        return 1;
    if (!DecompilaBanca(contenuto, sorgente, errore)) {
        Errori() << banca << ": " << errore << "\n";
        return 1;
    }
    std::fwrite(sorgente.constData(), 1, size_t(sorgente.size()), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments().mid(1);
    const QString comando = argomenti.value(0);
    if (comando == QLatin1String("compila") && argomenti.size() == 3)
        return Compila(argomenti[1], argomenti[2]);
    if (comando == QLatin1String("decompila") && argomenti.size() == 2)
        return Decompila(argomenti[1]);
    if (comando == QLatin1String("archivio") && argomenti.size() == 2)
        return MostraArchivio(argomenti[1]);
    if (comando == QLatin1String("frequenze") && argomenti.size() == 2)
        return MostraFrequenze(argomenti[1]);
    return Uso();
}
