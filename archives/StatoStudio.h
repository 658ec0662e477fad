#pragma once

#include <QStringList>
#include <optional>

#include "core/VoceAndamento.h"

struct Globali;

// Where the study stands, as the start page shows it.
struct StatoStudio {
    int Domande = 0;     // questions in the bank
    int Estratte = 0;    // questions with an outcome in the study archive, global or marked
    qint64 Esatte = 0;   // correct answers among all those recorded in the archive
    qint64 Risposte = 0; // answers recorded: correct, missed and wrong
    std::optional<VoceAndamento> Ultima; // the last scored session
};

StatoStudio CalcolaStatoStudio(const Globali& g);

// The lines of the start page, in Italian: bank, drawn questions, correct answers, last session.
QStringList RigheStatoStudio(const StatoStudio& stato);
