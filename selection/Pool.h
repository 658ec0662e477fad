#pragma once

#include <cstdint>

class Interazione;
struct Globali;

// Candidate flags (cell 0 of StatoDomande) for questions 1..TotDomande from the archive kind, the
// number range or law code, then DispDomLiv as the flagged questions of each level.
void MarcaCandidate(Globali& g);

// DomTipArch: flagged questions by level (row 0 for level 0, row 4 for levels 1..3 together) and
// by state in the current archive.
void ContaTipArch(Globali& g);

// The per-level lists of candidates admitted by OpzArchivio. Lowers NumDomLiv where a level has
// too few, telling the user; when no level has any, says so and falls back once to the whole
// bank with the default session.
void CreaListe(Globali& g, Interazione& ui);
