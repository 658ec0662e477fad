#pragma once

#include <QString>

// Spreadsheet views of the archive files on standard output: ";"-separated (the list
// separator of Italian spreadsheets), CR LF line ends, a header line in Italian. A missing,
// cut or damaged file gets an Italian message on standard error. Each returns the exit code.

// "velmira-dati archivio FILE.gle": "Numero;Stato globale;Marcata;Stato marcate" per question,
// then the totals by level and outcome.
int MostraArchivio(const QString& Percorso);

// "velmira-dati frequenze FILE.fre": "Numero;Totale;Esatte;Mancate;Errate;Selezione" per question.
int MostraFrequenze(const QString& Percorso);

// "velmira-dati andamento FILE.and": "Data;Ora;Tipo;Punteggio %;Esatte;Mancate;Errate" per scored
// session, the score with a decimal comma; lines that do not read are left out.
int MostraAndamento(const QString& Percorso);
