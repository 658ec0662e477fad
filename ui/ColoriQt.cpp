#include "ui/ColoriQt.h"

QColor DaColore(Colore c, const QPalette& tavolozza) {
    if (c & 0x80000000) {
        switch (c & 0xFF) {
        case 3:
        case 12:
            return tavolozza.color(QPalette::Dark);
        case 5:
            return tavolozza.color(QPalette::Base);
        case 8:
            return tavolozza.color(QPalette::Text);
        case 15:
            return tavolozza.color(QPalette::Button);
        default:
            return tavolozza.color(QPalette::Window);
        }
    }
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

Colore AColore(const QColor& c) { return Colore(c.red() | (c.green() << 8) | (c.blue() << 16)); }
