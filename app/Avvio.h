#pragma once

#include <memory>

class MDIPrincipale;
struct Globali;

// The start-up sequence up to the first drawn session. Returns the main window, or null when
// the program must end (the question bank is missing).
std::unique_ptr<MDIPrincipale> AvviaProgramma(Globali& g);
