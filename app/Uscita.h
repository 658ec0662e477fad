#pragma once

class Interazione;
struct Globali;

// The exit command: offers to save the study archive, writes the settings and the comments.
// Returns true when the user cancels; otherwise the caller ends the program at once.
bool EsciProgramma(Globali& g, Interazione& ui);
