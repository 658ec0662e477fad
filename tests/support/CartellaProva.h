#pragma once

#include "core/Globali.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary program folder, holding both the user's files and the shipped ones, with a state
// pointing at it, the random source seeded.
struct CartellaProva {
    CartellaProva();

    QString Percorso(const QString& nome) const { return g.PercorsoFile(nome); }
    void Scrivi(const QString& nome, const QByteArray& contenuto) const;
    QByteArray Leggi(const QString& nome) const;
    // A bank of n questions (n a multiple of 3) numbered as their positions, levels 1, 2, 3 in
    // turn, with empty archives of its size.
    void GeneraBanca(int n);

    QTemporaryDir dir;
    Globali g;
};
