#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class Interazione;
struct Globali;

// Rules of the exam options dialog that need no widget.

// A number as the dialog writes it in labels and messages: a blank before a non-negative value.
QString TestoNumero(int32_t n);

// The longest time the minutes box accepts.
constexpr int MinutiMassimi = 300;

// The bodies of law of the selection page, by law index 0..12.
QStringList NomiLeggi();

// The options of the archive page: Opzione 1 "già estratte e non ancora estratte", 2 "non ancora
// estratte", 3 "già estratte"; Spunte[1..5] the check boxes chkTipArch(1..5).
struct OpzioniArchivio {
    int Opzione = 2;
    std::array<bool, 6> Spunte{};
};
OpzioniArchivio DaOpzArchivio(int16_t OpzArchivio);
int16_t ComeOpzArchivio(const OpzioniArchivio& o);

// The count table of the archive page: rows 1..7 by columns 1..4 (levels 1..3, total). Rows 1..6
// come from DomTipArch; row 7, "domande disponibili", from the options chosen.
using TabellaConteggi = std::array<std::array<int32_t, 5>, 8>;
TabellaConteggi ContaArchivio(const Globali& g);
void AggDomDaEstrarre(TabellaConteggi& t, const OpzioniArchivio& o);

// The number range of the selection page: which box is wrong, if any.
enum class ErroreIntervallo { Nessuno, Primo, Secondo };
ErroreIntervallo ControllaIntervallo(int dalla, int alla, int TotDomande);

// Empties the current kind's archive of drawn questions (globale or marcate) and counts the pool
// again. The archive in memory has changed: it is written at the next save.
void AzzeraArchivioEstratte(Globali& g);

// After a change of the selection: candidate flags, counts, lists and a new session.
void RicostruisciSessione(Globali& g, Interazione& ui);

// After a change of the numbers per level: the lists and a new session.
void NuoveListe(Globali& g, Interazione& ui);
