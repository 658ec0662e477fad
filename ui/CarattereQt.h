#pragma once

#include "core/Globali.h"

#include <QFont>

// The session font as a QFont and back: name, size in points, bold, italic, underline and
// strike-through. A font without a point size keeps the size the QFont had.
QFont DaCarattere(const Carattere& c, const QFont& base = QFont());
Carattere ACarattere(const QFont& f);
