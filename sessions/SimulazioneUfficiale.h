#pragma once

#include "core/Globali.h"

// The official-style simulation shows every question of the session in a grid of 45 places.
constexpr int16_t PostiSimulazioneUfficiale = 45;

inline bool SimulazioneUfficialeAmmessa(const Globali& g) {
    return g.NumDomande <= PostiSimulazioneUfficiale;
}
