#pragma once

#include "statistics/DatiGrafico.h"

#include <QString>

class Q3DBars;

// Empty when an OpenGL context can be made here (tried once per run); otherwise the line shown
// instead of a 3-D chart.
QString MotivoSenzaOpenGL();

// Puts the data into a 3-D bar chart: one series per series, rows along the horizontal axis;
// lines are drawn as thin round bars.
void Riempi3D(Q3DBars& grafico, const DatiGrafico& dati, bool linee);
