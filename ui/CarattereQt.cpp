#include "ui/CarattereQt.h"

QFont DaCarattere(const Carattere& c, const QFont& base) {
    QFont f = base;
    if (!c.Nome.isEmpty())
        f.setFamily(c.Nome);
    if (c.Dimensione > 0)
        f.setPointSizeF(c.Dimensione);
    f.setBold(c.Grassetto);
    f.setItalic(c.Corsivo);
    f.setUnderline(c.Sottolineato);
    f.setStrikeOut(c.Barrato);
    return f;
}

Carattere ACarattere(const QFont& f) {
    Carattere c;
    c.Nome = f.family();
    c.Dimensione = float(f.pointSizeF() > 0 ? f.pointSizeF() : 0);
    c.Grassetto = f.bold();
    c.Corsivo = f.italic();
    c.Sottolineato = f.underline();
    c.Barrato = f.strikeOut();
    return c;
}
