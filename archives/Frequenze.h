#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

class Interazione;
struct Globali;

constexpr int LunghezzaRecordFrequenze = 10;

// Loads (Modo 0) or saves (any other Modo) the frequency archive Percorso: cells 0..4 of
// Frequenze for questions 1..Limite. A missing or unopenable file gives an empty archive under
// the first free FrequenzeN.fre; a damaged one keeps its complete records. A save replaces the old
// file only once the new one is complete. Afterwards cell 5 holds each question's level.
// Returns false only when a save failed; the user has been told and nothing was lost.
bool CaricaSalvaFrequenze(Globali& g, Interazione& ui, int16_t Modo, int16_t Limite,
                          const QString& Percorso);

// The loading itself, on the bytes of the file Percorso: cells 0..4 as CaricaSalvaFrequenze takes
// them from a file it could open, with the same messages. Cell 5 is left to the caller.
void LeggiFrequenze(Globali& g, Interazione& ui, const QByteArray& Contenuto, int16_t Limite,
                    const QString& Percorso);

// Adds one to a 16-bit count, which stays at 32767 instead of wrapping.
inline void AumentaConteggio(int16_t& Cella) {
    if (Cella < INT16_MAX)
        ++Cella;
}
