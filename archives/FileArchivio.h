#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class Interazione;

// The folder beside an archive that keeps its previous versions.
inline const QString CartellaCopie = QStringLiteral("copie");

// Records an archive file may hold in memory; the reader stops there and says so.
constexpr int MaxRecordArchivio = 8500;

// What a reader may take from an archive file: the leading fixed part (Testa, when the file holds
// it whole) and the complete records after it.
struct LetturaArchivio {
    QByteArray Dati;
    int Record = 0;         // complete records, at most MaxRecordArchivio
    bool Tagliato = false;  // the file ends inside the fixed part or a record
    bool Eccedenti = false; // more than MaxRecordArchivio records
};

// The archive name shown in messages: Percorso without extension, then without folder.
QString NomeArchivio(const QString& Percorso);

// The whole file Percorso; nothing when it cannot be opened.
std::optional<QByteArray> LeggiFileIntero(const QString& Percorso);

// Splits Contenuto, the bytes of the file Percorso of an archive of kind Tipo ("archivio",
// "archivio frequenze") whose fixed part is LunghezzaTesta bytes and whose records are
// LunghezzaRecord bytes each. A cut file or one with too many records is reported to the user and
// its complete part is returned.
LetturaArchivio DividiArchivio(Interazione& ui, const QString& Tipo, const QString& Percorso,
                               const QByteArray& Contenuto, int LunghezzaTesta,
                               int LunghezzaRecord);

// Replaces Percorso with Contenuto once the whole of it is on disk, keeping the version it replaces
// in the folder CartellaCopie beside it (the last five). On failure the old file stays as it was
// and the user is told which archive, which folder and why.
bool ScriviFileArchivio(Interazione& ui, const QString& Tipo, const QString& Percorso,
                        const QByteArray& Contenuto);
