#pragma once

#include <QDateTime>
#include <cstdint>

// One scored session in the history of a study archive.
struct VoceAndamento {
    QDateTime Quando;     // local time, to the second
    int16_t Tipo = 0;     // 0 practice, 1 standard simulation, 2 official-style simulation
    double Punteggio = 0; // the score as a percentage of PunteggioMax, one decimal
    int32_t Esatte = 0;
    int32_t Mancate = 0;
    int32_t Errate = 0;

    bool operator==(const VoceAndamento&) const = default;
};
