#pragma once

#include "sessions/Esame.h"

class QLabel;

// The clock of a timed session in the colour of its warning: as the window's text, orange, red.
void ColoraOrologio(QLabel* orologio, AllarmeTempo grado);
