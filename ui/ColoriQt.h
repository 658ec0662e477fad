#pragma once

#include "core/Globali.h"

#include <QColor>
#include <QPalette>

// A colour reference 0x00BBGGRR, or a system colour 0x800000nn resolved through the palette.
QColor DaColore(Colore c, const QPalette& tavolozza);

// The colour reference of a colour.
Colore AColore(const QColor& c);
