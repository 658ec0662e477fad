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

    QTemporaryDir dir;
    Globali g;
};
