#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The frames of an AVI clip as the wait dialog plays them: uncompressed 8-bit paletted or 24-bit
// video, or RLE8. Anything else, and any damage before the first whole frame, gives an empty
// clip; damage further on keeps the frames read up to it.
struct ClipAvi {
    int Larghezza = 0;
    int Altezza = 0;
    int PeriodoUs = 0; // time between two frames, in microseconds
    // One entry per frame: Larghezza x Altezza pixels 0xAARRGGBB (host order), top row first.
    QList<QByteArray> Fotogrammi;

    bool Valida() const { return !Fotogrammi.isEmpty(); }

    static ClipAvi Leggi(const QByteArray& dati);
    static ClipAvi LeggiFile(const QString& percorso);
};

// Limits that keep a damaged or hostile file from exhausting memory.
constexpr int LatoMassimoClip = 4096;
constexpr qint64 MemoriaMassimaClip = 64 * 1024 * 1024; // bytes of decoded frames in all
