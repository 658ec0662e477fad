#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

struct Globali;

// The ten boxes of the score dialog: box 0 holds PunteggioMax, box n = 1..9 holds
// PuntiRisposta(L, E) with E = (n - 1) / 3 + 1 (correct, missed, wrong) and L = (n - 1) % 3 + 1.
constexpr int CasellePunteggio = 10;
using TestiPunteggio = std::array<QString, CasellePunteggio>;

// FiltraTasto's mode of box n: 12 (no sign) for the maximum and the correct answers, -12 for the
// missed and wrong ones, which may add points.
int16_t ModoCasellaPunteggio(int n);

// The boxes' texts for the current settings, or for the built-in ones.
TestiPunteggio TestiPunteggioCorrenti(const Globali& g);
TestiPunteggio TestiPunteggioPredefiniti();

// The number a box holds, read with the system's decimal separator; nothing for an empty box or
// a text that is not a number (a lone "-" or ",", the overflow mark "+++++").
std::optional<double> NumeroCasella(const QString& testo);

// The message for a box whose text is out of its range, or an empty text when it is accepted.
// A text that is not a number counts as 0; the maximum is not checked.
QString ControllaCasellaPunteggio(int n, const QString& testo);

// OK: stores the boxes in order (an empty deduction box becomes "0"). Returns -1 when all ten
// were stored; otherwise the first box that is not a number, which becomes "0", while the boxes
// before it keep their stored values.
int ConfermaPunteggio(Globali& g, TestiPunteggio& testi);
