#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The form in which two texts count as the same: case folded, every run of blanks and
// punctuation turned into one space, no space at either end.
QString Normalizza(const QString& testo);

struct CoppiaSimile {
    qsizetype Prima = 0; // indices into the list given, Prima < Seconda
    qsizetype Seconda = 0;
    double Jaccard = 0;
};

// The pairs of normalised texts whose sets of words have a Jaccard similarity of at least
// numeratore / denominatore, in order of Seconda then Prima.
QList<CoppiaSimile> CoppieSimili(const QStringList& normalizzati, int numeratore, int denominatore);
