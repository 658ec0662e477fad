#pragma once

class Interazione;
struct Globali;

// The exit command: offers to save the study archive, writes the settings and the comments.
// Returns true when the user cancels, or when a save failed and the user chose to stay with the
// data still in memory; otherwise the caller ends the program at once.
bool EsciProgramma(Globali& g, Interazione& ui);
