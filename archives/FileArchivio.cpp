#include "archives/FileArchivio.h"

#include "core/Interazione.h"
#include "core/SalvaFile.h"
#include "core/Utilita.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>

std::optional<QByteArray> LeggiFileIntero(const QString& Percorso) {
    QFile file(Percorso);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

LetturaArchivio DividiArchivio(Interazione& ui, const QString& Tipo, const QString& Percorso,
                               const QByteArray& Contenuto, int LunghezzaTesta,
                               int LunghezzaRecord) {
    LetturaArchivio lettura;
    // Never more than the records the tables can hold, whatever the file's size.
    const qint64 massimo = qint64(LunghezzaTesta) + qint64(LunghezzaRecord) * MaxRecordArchivio;
    lettura.Dati = Contenuto.left(massimo);
    lettura.Eccedenti = Contenuto.size() > massimo;
    const qsizetype letti = lettura.Dati.size();

    if (letti < LunghezzaTesta) {
        lettura.Tagliato = true;
    } else {
        lettura.Record = int((letti - LunghezzaTesta) / LunghezzaRecord);
        lettura.Tagliato = (letti - LunghezzaTesta) % LunghezzaRecord != 0;
        lettura.Dati.truncate(LunghezzaTesta + qsizetype(lettura.Record) * LunghezzaRecord);
    }

    const QString nome = NomeArchivio(Percorso);
    if (lettura.Eccedenti) {
        ui.Messaggio(QStringLiteral("L'%1 [%2] contiene più di %3 domande: sono state caricate "
                                    "solo le prime %3.")
                         .arg(Tipo, nome, QString::number(MaxRecordArchivio)),
                     Interazione::Icona::Esclamazione);
    } else if (lettura.Tagliato) {
        ui.Messaggio(QStringLiteral("Il file dell'%1 [%2] è incompleto: si interrompe a metà di "
                                    "un dato.\nSono stati caricati solo i dati completi (%3 "
                                    "domande).")
                         .arg(Tipo, nome, QString::number(lettura.Record)),
                     Interazione::Icona::Esclamazione);
    }
    return lettura;
}

namespace {

constexpr int CopieTenute = 5;

// The previous version of an archive goes to "copie" beside it, named with the time of the save
// that replaced it; the oldest beyond the last five are removed. A copy that cannot be made
// costs nothing: the save itself is what keeps the data.
void CopiaPrecedente(const QString& Percorso, const QByteArray& Precedente) {
    const QFileInfo info(Percorso);
    QDir cartella(info.absolutePath());
    if (!cartella.mkpath(CartellaCopie) || !cartella.cd(CartellaCopie))
        return;
    const QString radice = info.completeBaseName() + u' ';
    const QString estensione = u'.' + info.suffix();
    const QString nome = radice +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")) +
                         estensione;
    if (!SalvaFile(cartella.filePath(nome), Precedente).Riuscito)
        return;
    QStringList copie = cartella.entryList({radice + u'*' + estensione}, QDir::Files, QDir::Name);
    while (copie.size() > CopieTenute)
        cartella.remove(copie.takeFirst());
}

} // namespace

bool ScriviFileArchivio(Interazione& ui, const QString& Tipo, const QString& Percorso,
                        const QByteArray& Contenuto) {
    QFile vecchio(Percorso);
    const QByteArray precedente =
        vecchio.open(QIODevice::ReadOnly) ? vecchio.readAll() : QByteArray();
    const EsitoSalvataggio esito = SalvaFile(Percorso, Contenuto);
    if (esito.Riuscito) {
        if (!precedente.isEmpty() && precedente != Contenuto)
            CopiaPrecedente(Percorso, precedente);
        return true;
    }
    const QString cartella = QDir::toNativeSeparators(QFileInfo(Percorso).absolutePath());
    ui.Messaggio(QStringLiteral("Impossibile salvare l'%1 [%2] nella cartella %3:\n%4")
                     .arg(Tipo, NomeArchivio(Percorso), cartella, esito.Motivo),
                 Interazione::Icona::Esclamazione);
    return false;
}

QString NomeArchivio(const QString& Percorso) { return EstraiNomeFile(TogliEstensione(Percorso)); }
