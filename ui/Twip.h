#pragma once

#include <QPaintDevice>
#include <QtMath>

// Sizes and positions given in twips (1/1440 inch) in pixels of the device's logical DPI.
inline int DaTwip(const QPaintDevice& d, double twip) {
    return qRound(twip * d.logicalDpiX() / 1440.0);
}
