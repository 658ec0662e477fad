#pragma once

#include <QByteArray>
#include <QString>
#include <random>

// The readable source of a question bank (UTF-8), one block per question, blocks separated by
// blank lines, "#" starting a comment line:
//
//   numero: 1
//   livello: 2
//   codice: C1
//   rifnor: 0            (optional)
//   domanda: text of the question
//   risposta: the correct answer
//   risposta: a wrong answer      (three of them)

struct EsitoCompilazione {
    QByteArray Banca; // the bank file, when Errore is empty
    QString Errore;   // "Riga N: ..." in Italian
    int Domande = 0;
};

// Turns a source into a bank file: eight header lines, then six Windows-1252 lines per question
// with the five text lines scrambled, CR LF line ends.
EsitoCompilazione CompilaSorgente(const QByteArray& sorgente, std::mt19937& casuale);

// Writes a bank back in the source format; fails with an Italian message on a damaged bank.
bool DecompilaBanca(const QByteArray& banca, QByteArray& sorgente, QString& errore);
