#include "formats/ClipAvi.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

// The RIFF chunks of the file, read in place. Every position is checked against the end of the
// data before it is read, and every loop moves forward, so no bytes can crash or stall the
// reader.
class Riff {
public:
    explicit Riff(const QByteArray& d) : d_(d) {}

    qint64 Fine() const { return d_.size(); }
    const char* Puntatore(qint64 pos) const { return d_.constData() + pos; }

    uint32_t U32(qint64 pos) const { return qFromLittleEndian<uint32_t>(Puntatore(pos)); }
    int32_t I32(qint64 pos) const { return qFromLittleEndian<int32_t>(Puntatore(pos)); }
    uint16_t U16(qint64 pos) const { return qFromLittleEndian<uint16_t>(Puntatore(pos)); }
    bool E(qint64 pos, const char* fourcc) const {
        return pos >= 0 && pos + 4 <= Fine() && std::memcmp(Puntatore(pos), fourcc, 4) == 0;
    }

    struct Pezzo {
        qint64 dati;       // first byte of the chunk's data
        qint64 dimensione; // bytes of data
    };

    // Calls f(pos, pezzo) for each chunk in [inizio, fine) whose data lies whole inside it; stops
    // at the first that does not (a truncated file) and returns false in that case.
    template <typename F> bool PerOgni(qint64 inizio, qint64 fine, F f) const {
        fine = std::min(fine, Fine());
        qint64 pos = inizio;
        while (pos + 8 <= fine) {
            const Pezzo p{pos + 8, qint64(U32(pos + 4))};
            if (p.dimensione > fine - p.dati)
                return false;
            if (!f(pos, p))
                return true;
            pos = p.dati + p.dimensione + (p.dimensione & 1);
        }
        return true;
    }

    // The contents of a LIST chunk of the given type that starts at pos, clamped to the data.
    std::optional<std::pair<qint64, qint64>> Lista(qint64 pos, const char* tipo) const {
        if (!E(pos, "LIST") || !E(pos + 8, tipo))
            return std::nullopt;
        const qint64 fine = std::min(pos + 8 + qint64(U32(pos + 4)), Fine());
        return std::pair{pos + 12, fine};
    }

private:
    const QByteArray& d_;
};

enum class Codifica { Indici8, Rgb24, Rle8 };

struct Formato {
    int larghezza = 0;
    int altezza = 0;
    bool dalBasso = true; // rows stored bottom row first, as bitmaps normally are
    Codifica codifica = Codifica::Indici8;
    std::array<uint32_t, 256> tavolozza{};
    QByteArray idFotogrammaDb; // "NNdb" and "NNdc" of the video stream
    QByteArray idFotogrammaDc;
    qint64 periodoFlusso = 0; // from the stream header, when the main header has none
};

// A BITMAPINFOHEADER with its colour table.
bool LeggiFormatoBitmap(const Riff& r, Riff::Pezzo p, Formato& f) {
    if (p.dimensione < 40)
        return false;
    const qint64 s = p.dati;
    const qint64 lunghezzaIntestazione = r.U32(s);
    const int32_t larghezza = r.I32(s + 4);
    const int32_t altezza = r.I32(s + 8);
    const int bit = r.U16(s + 14);
    const uint32_t compressione = r.U32(s + 16);
    const uint32_t colori = r.U32(s + 32);
    if (lunghezzaIntestazione < 40 || lunghezzaIntestazione > p.dimensione)
        return false;
    if (larghezza < 1 || larghezza > LatoMassimoClip || altezza == 0 ||
        altezza < -LatoMassimoClip || altezza > LatoMassimoClip)
        return false;
    f.larghezza = larghezza;
    f.altezza = altezza < 0 ? -altezza : altezza;
    f.dalBasso = altezza > 0;
    if (compressione == 0 && bit == 24) {
        f.codifica = Codifica::Rgb24;
        return true;
    }
    if (bit != 8 || (compressione != 0 && compressione != 1))
        return false;
    f.codifica = compressione == 1 ? Codifica::Rle8 : Codifica::Indici8;
    const qint64 voci = colori == 0 || colori > 256 ? 256 : colori;
    if (lunghezzaIntestazione + voci * 4 > p.dimensione)
        return false;
    f.tavolozza.fill(0xFF000000u);
    for (qint64 i = 0; i < voci; ++i) {
        const auto* q =
            reinterpret_cast<const uchar*>(r.Puntatore(s + lunghezzaIntestazione + i * 4));
        f.tavolozza[i] = 0xFF000000u | uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
    }
    return true;
}

// The header list: the frame period and the format of the first video stream.
bool LeggiIntestazioni(const Riff& r, qint64 inizio, qint64 fine, qint64& periodo, Formato& f) {
    bool trovato = false;
    int flusso = 0;
    r.PerOgni(inizio, fine, [&](qint64 pos, Riff::Pezzo p) {
        if (r.E(pos, "avih") && p.dimensione >= 56)
            periodo = r.U32(p.dati);
        const auto strl = r.Lista(pos, "strl");
        if (!strl)
            return true;
        std::optional<Riff::Pezzo> strh, strf;
        r.PerOgni(strl->first, strl->second, [&](qint64 q, Riff::Pezzo c) {
            if (r.E(q, "strh") && c.dimensione >= 56)
                strh = c;
            else if (r.E(q, "strf"))
                strf = c;
            return true;
        });
        if (strh && strf && r.E(strh->dati, "vids") && LeggiFormatoBitmap(r, *strf, f)) {
            const uint32_t scala = r.U32(strh->dati + 20);
            const uint32_t velocita = r.U32(strh->dati + 24);
            if (velocita > 0)
                f.periodoFlusso = qint64(scala) * 1000000 / velocita;
            const QByteArray numero = QByteArray::number(flusso % 100).rightJustified(2, '0');
            f.idFotogrammaDb = numero + "db";
            f.idFotogrammaDc = numero + "dc";
            trovato = true;
            return false;
        }
        ++flusso;
        return true;
    });
    return trovato;
}

// RLE8 over the previous frame's indices: pixels the data skips (delta, early end of line or of
// bitmap) keep their value. Writes past a row's end or the frame's last row are dropped.
void DecodificaRle8(const uchar* p, qint64 n, uchar* indici, qint64 w, qint64 h) {
    qint64 x = 0, y = 0, i = 0;
    auto scrivi = [&](qint64 quanti, const uchar* da, uchar valore) {
        if (x < w) {
            const qint64 m = std::min(quanti, w - x);
            uchar* a = indici + y * w + x;
            if (da)
                std::memcpy(a, da, size_t(m));
            else
                std::memset(a, valore, size_t(m));
        }
        x += quanti;
    };
    while (i + 2 <= n && y < h) {
        const uchar conta = p[i], valore = p[i + 1];
        i += 2;
        if (conta > 0) {
            scrivi(conta, nullptr, valore);
        } else if (valore == 0) {
            x = 0;
            ++y;
        } else if (valore == 1) {
            return;
        } else if (valore == 2) {
            if (i + 2 > n)
                return;
            x += p[i];
            y += p[i + 1];
            i += 2;
        } else {
            const qint64 m = std::min<qint64>(valore, n - i);
            scrivi(m, p + i, 0);
            i += valore + (valore & 1);
        }
    }
}

class Decodificatore {
public:
    Decodificatore(const Formato& f)
        : f_(f), indici_(f.codifica == Codifica::Rgb24 ? 0 : qint64(f.larghezza) * f.altezza, '\0'),
          byteFotogramma_(qint64(f.larghezza) * f.altezza * 4) {}

    // The next frame from its chunk's data; nothing when the data does not make a frame.
    std::optional<QByteArray> Fotogramma(const Riff& r, Riff::Pezzo p) {
        const qint64 w = f_.larghezza, h = f_.altezza;
        const auto* dati = reinterpret_cast<const uchar*>(r.Puntatore(p.dati));
        switch (f_.codifica) {
        case Codifica::Rle8:
            DecodificaRle8(dati, p.dimensione, reinterpret_cast<uchar*>(indici_.data()), w, h);
            return DaIndici();
        case Codifica::Indici8: {
            const qint64 passo = (w + 3) & ~qint64(3);
            if (p.dimensione < passo * h)
                return std::nullopt;
            for (qint64 y = 0; y < h; ++y)
                std::memcpy(indici_.data() + y * w, dati + y * passo, size_t(w));
            return DaIndici();
        }
        case Codifica::Rgb24: {
            const qint64 passo = (w * 3 + 3) & ~qint64(3);
            if (p.dimensione < passo * h)
                return std::nullopt;
            QByteArray out(byteFotogramma_, Qt::Uninitialized);
            auto* px = reinterpret_cast<uint32_t*>(out.data());
            for (qint64 y = 0; y < h; ++y) {
                const uchar* riga = dati + RigaSorgente(y) * passo;
                for (qint64 x = 0; x < w; ++x, riga += 3)
                    *px++ =
                        0xFF000000u | uint32_t(riga[2]) << 16 | uint32_t(riga[1]) << 8 | riga[0];
            }
            return out;
        }
        }
        return std::nullopt;
    }

    qint64 ByteFotogramma() const { return byteFotogramma_; }

private:
    qint64 RigaSorgente(qint64 y) const { return f_.dalBasso ? f_.altezza - 1 - y : y; }

    QByteArray DaIndici() const {
        const qint64 w = f_.larghezza;
        QByteArray out(byteFotogramma_, Qt::Uninitialized);
        auto* px = reinterpret_cast<uint32_t*>(out.data());
        for (qint64 y = 0; y < f_.altezza; ++y) {
            const auto* riga =
                reinterpret_cast<const uchar*>(indici_.constData()) + RigaSorgente(y) * w;
            for (qint64 x = 0; x < w; ++x)
                *px++ = f_.tavolozza[riga[x]];
        }
        return out;
    }

    const Formato& f_;
    QByteArray indici_;
    qint64 byteFotogramma_;
};

} // namespace

ClipAvi ClipAvi::Leggi(const QByteArray& dati) {
    const Riff r(dati);
    if (!r.E(0, "RIFF") || !r.E(8, "AVI "))
        return {};
    const qint64 fineRiff = std::min(8 + qint64(r.U32(4)), r.Fine());

    // The top-level lists are looked up by hand rather than with PerOgni: a truncated file ends
    // inside its frame list, whose frames up to the cut are still worth showing.
    std::optional<std::pair<qint64, qint64>> hdrl, movi;
    for (qint64 pos = 12; pos + 12 <= fineRiff;) {
        if (!hdrl)
            hdrl = r.Lista(pos, "hdrl");
        if (!movi)
            movi = r.Lista(pos, "movi");
        const qint64 dopo = pos + 8 + qint64(r.U32(pos + 4));
        pos = dopo + (dopo & 1);
    }
    qint64 periodo = 0;
    Formato f;
    if (!hdrl || !movi || !LeggiIntestazioni(r, hdrl->first, hdrl->second, periodo, f))
        return {};

    ClipAvi clip;
    clip.Larghezza = f.larghezza;
    clip.Altezza = f.altezza;
    if (periodo == 0)
        periodo = f.periodoFlusso;
    clip.PeriodoUs = int(std::clamp<qint64>(periodo == 0 ? 125000 : periodo, 10000, 5000000));

    Decodificatore dec(f);
    qint64 memoria = 0;
    bool integro = true;
    auto fotogramma = [&](qint64 pos, Riff::Pezzo p) {
        if (!r.E(pos, f.idFotogrammaDb.constData()) && !r.E(pos, f.idFotogrammaDc.constData()))
            return true;
        if (memoria + dec.ByteFotogramma() > MemoriaMassimaClip) {
            integro = false;
            return false;
        }
        if (p.dimensione == 0) {
            // A dropped frame: the previous one stays on screen for its period.
            if (!clip.Fotogrammi.isEmpty()) {
                clip.Fotogrammi.append(clip.Fotogrammi.last());
                memoria += dec.ByteFotogramma();
            }
            return true;
        }
        auto immagine = dec.Fotogramma(r, p);
        if (!immagine) {
            integro = false;
            return false;
        }
        clip.Fotogrammi.append(*immagine);
        memoria += dec.ByteFotogramma();
        return true;
    };
    r.PerOgni(movi->first, movi->second, [&](qint64 pos, Riff::Pezzo p) {
        if (const auto rec = r.Lista(pos, "rec ")) {
            r.PerOgni(rec->first, rec->second, fotogramma);
            return integro;
        }
        return fotogramma(pos, p);
    });
    if (!clip.Valida())
        return {};
    return clip;
}

ClipAvi ClipAvi::LeggiFile(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Leggi(file.read(MemoriaMassimaClip));
}
