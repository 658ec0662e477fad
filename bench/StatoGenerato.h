#pragma once

#include "core/Globali.h"

// A state of the full bank size with generated questions (levels 1..3 in the bank's proportions,
// law codes of every kind), a study archive with every state and mark, and frequencies.
Globali StatoGenerato(const QString& Cartella);
