#pragma once

#include <memory>

class Interazione;
class MDIPrincipale;
struct Globali;

// The start-up sequence up to the first drawn session. Returns the main window, or null when
// the program must end (the question bank is missing). With ui null the program talks to the user
// through real message boxes.
std::unique_ptr<MDIPrincipale> AvviaProgramma(Globali& g, Interazione* ui = nullptr);
