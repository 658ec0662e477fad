#pragma once

#include <QString>

class Interazione;
struct Globali;

// The archive commands of the File menu, once the user has chosen a path in a dialog. After a
// command that replaces archive data the pool is rebuilt and a new session drawn. Each sets the
// caption in the one form the start-up uses.

// Asks whether to save a modified study archive: false when the user cancels. "Sì" saves, and a
// failed save also stops the command, so that nothing unsaved is dropped.
bool ChiediSalvataggio(Globali& g, Interazione& ui);

// "&Nuovo archivio", after the save prompt: an empty archive under the first free ArchivioN.gle.
void NuovoArchivio(Globali& g, Interazione& ui);

// "&Apri archivio" on a chosen file. A file that is not a study archive (its size fits no archive)
// is refused with a message and the current archive stays as it is; false then.
bool ApriArchivio(Globali& g, Interazione& ui, const QString& Percorso);

// "Salva archivio &con nome" on a chosen path: the overwrite prompt when it exists, then both
// archives are saved, the study archive under the new name.
bool SalvaArchivioConNome(Globali& g, Interazione& ui, const QString& Percorso);

// A recent entry i (1..5): the save prompt first, then the entry's archive becomes the current one,
// reloaded from disk; the session drawn stays.
void ApriRecente(Globali& g, Interazione& ui, int i);

// "Archivio frequenze": "&Nuovo" writes an empty frequency archive at once; "&Apri" a chosen file
// (refused as above when it is not a frequency archive); "&Salva con nome" on a chosen path.
void NuoveFrequenze(Globali& g, Interazione& ui);
bool ApriFrequenze(Globali& g, Interazione& ui, const QString& Percorso);
bool SalvaFrequenzeConNome(Globali& g, Interazione& ui, const QString& Percorso);
