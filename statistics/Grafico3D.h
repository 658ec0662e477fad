#pragma once

#include "statistics/DatiGrafico.h"

#include <QString>

class Q3DBars;

// Empty when an OpenGL context can be made here (tried once per run); otherwise the line shown
// instead of a 3-D chart.
QString MotivoSenzaOpenGL();

// The most rows a 3-D chart shows at once: software OpenGL takes about a second for the first
// frame of 50 x 9 bars and about two minutes for the whole bank, which nobody could read in 3-D.
constexpr int RigheMassime3D = 50;

// Puts `quante` rows from `prima` into a 3-D bar chart: one series per series, rows along the
// horizontal axis, the value axis as for all rows; lines are drawn as thin round bars.
void Riempi3D(Q3DBars& grafico, const DatiGrafico& dati, bool linee, int prima, int quante);
