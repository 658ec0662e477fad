#pragma once

#include <QString>

// Spreadsheet views of the two archive files on standard output: ";"-separated (the list
// separator of Italian spreadsheets), CR LF line ends, a header line in Italian. A missing,
// cut or damaged file gets an Italian message on standard error. Both return the exit code.

// "velmira-dati archivio FILE.gle": "Numero;Stato globale;Marcata;Stato marcate" per question,
// then the totals by level and outcome.
int MostraArchivio(const QString& Percorso);

// "velmira-dati frequenze FILE.fre": "Numero;Totale;Esatte;Mancate;Errate;Selezione" per question.
int MostraFrequenze(const QString& Percorso);
