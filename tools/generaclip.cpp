// velmira-clip: draws the two clips of the wait dialog and writes them as AVI files.
//
//   velmira-clip findfile OUT.avi   a magnifying glass circling over a document (RLE8)
//   velmira-clip filecopy OUT.avi   pages flying from one folder to another (uncompressed 8-bit)
//
// Every frame is drawn from simple shapes sampled 4 x 4 times per pixel; a pixel on an edge gets
// a palette entry mixing the two colours that meet there, so the 8-bit frames look smooth.

#include "core/Byte.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int Larghezza = 272;
constexpr int Altezza = 60;
constexpr int NumFotogrammi = 16;
constexpr int FotogrammiAlSecondo = 8;
constexpr double Pi = 3.14159265358979323846;

struct Rgb {
    int r, g, b;
};

// The colours the shapes are drawn with. The background comes first: the dialog takes the
// top-left pixel of the first frame as the colour to show as its own background.
enum Colore : int {
    Sfondo,
    Foglio,
    BordoFoglio,
    Piega,
    Riga,
    Titolo,
    Lente,
    Manico,
    Riflesso,
    CartellaRetro,
    CartellaFronte,
    BordoCartella,
    NumColori
};

constexpr std::array<Rgb, NumColori> Colori{{
    {0xF0, 0xF0, 0xF0}, // Sfondo
    {0xFF, 0xFF, 0xFF}, // Foglio
    {0x8C, 0x99, 0xA6}, // BordoFoglio
    {0xDC, 0xE3, 0xEA}, // Piega
    {0xB4, 0xBE, 0xC9}, // Riga
    {0x4F, 0x86, 0xB8}, // Titolo
    {0x36, 0x53, 0x6E}, // Lente
    {0x7A, 0x52, 0x33}, // Manico
    {0xFF, 0xFF, 0xFF}, // Riflesso
    {0xD4, 0xA7, 0x4E}, // CartellaRetro
    {0xEF, 0xCB, 0x72}, // CartellaFronte
    {0xB0, 0x86, 0x34}, // BordoCartella
}};

// Seen through the lens, every colour takes a light blue tint: colour c becomes c + NumColori.
constexpr int NumBase = 2 * NumColori;
constexpr Rgb Vetro{0xBE, 0xDE, 0xF5};

Rgb Mescola(Rgb a, Rgb b, double quota) {
    auto m = [quota](int x, int y) { return int(std::lround(x + (y - x) * quota)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb ColoreBase(int c) {
    return c < NumColori ? Colori[c] : Mescola(Colori[c - NumColori], Vetro, 0.35);
}

// A scene gives the colour at any point of the frame.
using Scena = std::function<int(double x, double y)>;

bool NelRettangolo(double x, double y, double x0, double y0, double x1, double y1) {
    return x >= x0 && x < x1 && y >= y0 && y < y1;
}

double DistanzaSegmento(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// A sheet of paper with a folded top-right corner, a blue heading and grey lines of text, in its
// own coordinates (u, v) from its top-left corner. -1 outside the sheet.
int ColoreFoglio(double u, double v, double larghezza, double altezza, int righe) {
    const double piega = larghezza * 0.22;
    if (!NelRettangolo(u, v, 0, 0, larghezza, altezza))
        return -1;
    const double du = u - (larghezza - piega);
    if (du > 0 && v < piega) {
        if (du > v + 0.7)
            return -1;
        return du > v - 0.7 || du > piega - 1 ? BordoFoglio : Piega;
    }
    if (u < 1 || v < 1 || u >= larghezza - 1 || v >= altezza - 1)
        return BordoFoglio;
    static constexpr std::array<double, 8> Lunghezze{0.55, 0.9, 0.8, 0.95, 0.6, 0.85, 0.9, 0.7};
    const double margine = larghezza * 0.14;
    const double passo = (altezza - 2 * margine) / righe;
    const int k = int(std::floor((v - margine) / passo));
    if (k < 0 || k >= righe || v - margine - k * passo > passo * 0.5)
        return Foglio;
    const double fine =
        margine + (larghezza - 2 * margine) * Lunghezze[size_t(k) % Lunghezze.size()];
    if (u < margine || u >= fine)
        return Foglio;
    return k == 0 ? Titolo : Riga;
}

// findfile: a document on a second one, and a magnifying glass circling over the text.
int ScenaCerca(double t, double x, double y) {
    const double cx = 136 + 24 * std::cos(2 * Pi * t);
    const double cy = 27 + 7 * std::sin(2 * Pi * t);
    constexpr double RaggioVetro = 12, RaggioLente = 15, Ingrandimento = 1.7;

    auto carta = [](double px, double py) {
        const int c = ColoreFoglio(px - 106, py - 5, 60, 50, 7);
        if (c >= 0)
            return c;
        const int sotto = ColoreFoglio(px - 100, py - 9, 60, 48, 0);
        return sotto >= 0 ? sotto : int(Sfondo);
    };

    const double d = std::hypot(x - cx, y - cy);
    if (d < RaggioVetro) {
        const double a = std::atan2(y - cy, x - cx);
        if (d > 7.5 && d < 9.5 && a > -2.6 && a < -1.7)
            return Riflesso;
        return carta(cx + (x - cx) / Ingrandimento, cy + (y - cy) / Ingrandimento) + NumColori;
    }
    if (d < RaggioLente)
        return Lente;
    const double k = std::sqrt(0.5);
    if (DistanzaSegmento(x, y, cx + k * 16, cy + k * 16, cx + k * 27, cy + k * 27) < 3.2)
        return Manico;
    return carta(x, y);
}

// filecopy: two open folders, and two pages taking turns to fly from the left one to the right.
int ScenaCopia(double t, double x, double y) {
    constexpr double Sinistra = 16, Destra = 186, LatoCartella = 70;
    constexpr double Alto = 22, Fronte = 31, Basso = 55;

    auto fronte = [&](double x0) {
        const double inclinazione = (Basso - y) * 0.22;
        if (!NelRettangolo(x, y, x0 + inclinazione, Fronte, x0 + LatoCartella + inclinazione,
                           Basso))
            return -1;
        return y < Fronte + 1.2 ? int(BordoCartella) : int(CartellaFronte);
    };
    auto retro = [&](double x0) {
        if (NelRettangolo(x, y, x0 + 8, Alto + 3, x0 + LatoCartella - 8, Fronte + 8))
            return ColoreFoglio(x - x0 - 8, y - Alto - 3, LatoCartella - 16, 24, 0);
        const bool linguetta = NelRettangolo(x, y, x0 + 3, Alto - 5, x0 + 26, Alto) &&
                               std::abs(x - x0 - 14.5) < 11.5 - (Alto - y) * 0.3;
        if (linguetta || NelRettangolo(x, y, x0, Alto, x0 + LatoCartella, Basso))
            return int(CartellaRetro);
        return -1;
    };
    auto foglioInVolo = [&](double fase, int righe) {
        const double s = fase - std::floor(fase);
        const double cx = Sinistra + 35 + (Destra - Sinistra) * s;
        const double cy = 34 - 88 * s * (1 - s);
        const double angolo = 0.45 * (s - 0.5) * 2;
        const double u = std::cos(angolo) * (x - cx) + std::sin(angolo) * (y - cy);
        const double v = -std::sin(angolo) * (x - cx) + std::cos(angolo) * (y - cy);
        return ColoreFoglio(u + 8, v + 10, 16, 20, righe);
    };

    for (const double x0 : {Sinistra, Destra})
        if (const int c = fronte(x0); c >= 0)
            return c;
    // Two pages, told apart by their text, so the 16 frames make one loop and not two.
    for (const auto& [fase, righe] : {std::pair{t, 4}, std::pair{t + 0.5, 3}})
        if (const int c = foglioInVolo(fase, righe); c >= 0)
            return c;
    for (const double x0 : {Sinistra, Destra})
        if (const int c = retro(x0); c >= 0)
            return c;
    return Sfondo;
}

// The palette: the base colours, then mixes of two of them in quarters, added as edges need them.
class Tavolozza {
public:
    Tavolozza() {
        for (int c = 0; c < NumBase; ++c)
            voci_.push_back(ColoreBase(c));
    }

    // The entry for a pixel where colour a covers na samples and colour b covers nb.
    uint8_t Voce(int a, int na, int b, int nb) {
        const int quarti = int(std::lround(4.0 * nb / (na + nb)));
        if (quarti == 0 || a == b)
            return uint8_t(a);
        const auto chiave = a < b ? std::tuple{a, b, quarti} : std::tuple{b, a, 4 - quarti};
        if (const auto i = mescole_.find(chiave); i != mescole_.end())
            return i->second;
        if (voci_.size() >= 256)
            return uint8_t(a);
        const auto [p, q, k] = chiave;
        voci_.push_back(Mescola(ColoreBase(p), ColoreBase(q), k / 4.0));
        return mescole_[chiave] = uint8_t(voci_.size() - 1);
    }

    const std::vector<Rgb>& Voci() const { return voci_; }

private:
    std::vector<Rgb> voci_;
    std::map<std::tuple<int, int, int>, uint8_t> mescole_;
};

// One frame as palette indices, top row first.
std::vector<uint8_t> Disegna(const Scena& scena, Tavolozza& tavolozza) {
    constexpr int Campioni = 4;
    std::vector<uint8_t> out(size_t(Larghezza) * Altezza);
    for (int y = 0; y < Altezza; ++y)
        for (int x = 0; x < Larghezza; ++x) {
            std::array<int, NumBase> conta{};
            for (int j = 0; j < Campioni; ++j)
                for (int i = 0; i < Campioni; ++i)
                    ++conta[size_t(scena(x + (i + 0.5) / Campioni, y + (j + 0.5) / Campioni))];
            int a = 0, b = -1;
            for (int c = 1; c < NumBase; ++c)
                if (conta[c] > conta[a])
                    a = c;
            for (int c = 0; c < NumBase; ++c)
                if (c != a && (b < 0 || conta[c] > conta[b]))
                    b = c;
            out[size_t(y) * Larghezza + x] = tavolozza.Voce(a, conta[a], b, conta[b]);
        }
    return out;
}

// Rows bottom first, each padded to four bytes.
QByteArray NonCompresso(const std::vector<uint8_t>& indici) {
    const int passo = (Larghezza + 3) & ~3;
    QByteArray out(qsizetype(passo) * Altezza, '\0');
    for (int y = 0; y < Altezza; ++y)
        std::copy_n(indici.begin() + (Altezza - 1 - y) * Larghezza, Larghezza,
                    out.begin() + y * passo);
    return out;
}

// RLE8, rows bottom first: runs of three or more equal pixels as (count, index), the pixels
// between them in absolute mode (or as runs of one when fewer than three), each row ended by an
// end-of-line escape and the last by an end-of-bitmap one.
QByteArray Rle8(const std::vector<uint8_t>& indici) {
    QByteArray out;
    auto corsa = [](const uint8_t* r, int i) {
        int n = 1;
        while (i + n < Larghezza && n < 255 && r[i + n] == r[i])
            ++n;
        return n;
    };
    for (int y = 0; y < Altezza; ++y) {
        const uint8_t* riga = indici.data() + (Altezza - 1 - y) * Larghezza;
        for (int i = 0; i < Larghezza;) {
            if (const int n = corsa(riga, i); n >= 3) {
                out.append(char(n)).append(char(riga[i]));
                i += n;
                continue;
            }
            int fine = i;
            while (fine < Larghezza && fine - i < 255 && corsa(riga, fine) < 3)
                ++fine;
            const int n = fine - i;
            if (n >= 3) {
                out.append('\0').append(char(n));
                out.append(reinterpret_cast<const char*>(riga + i), n);
                if (n & 1)
                    out.append('\0');
            } else {
                for (int k = i; k < fine; ++k)
                    out.append('\1').append(char(riga[k]));
            }
            i = fine;
        }
        out.append('\0').append(y + 1 < Altezza ? '\0' : '\1');
    }
    return out;
}

QByteArray Pezzo(const char* id, const QByteArray& dati) {
    QByteArray out(id, 4);
    AggiungiI32(out, int32_t(dati.size()));
    out += dati;
    if (dati.size() & 1)
        out.append('\0');
    return out;
}

QByteArray Lista(const char* tipo, const QByteArray& contenuto) {
    return Pezzo("LIST", QByteArray(tipo, 4) + contenuto);
}

QByteArray ScriviAvi(const std::vector<QByteArray>& fotogrammi, bool compresso,
                     const std::vector<Rgb>& tavolozza) {
    const char* idFotogramma = compresso ? "00dc" : "00db";
    qsizetype massimo = 0;
    for (const QByteArray& f : fotogrammi)
        massimo = std::max(massimo, f.size());
    const int32_t n = int32_t(fotogrammi.size());

    QByteArray avih;
    for (const int32_t v :
         {1000000 / FotogrammiAlSecondo, int32_t(massimo) * FotogrammiAlSecondo, 0,
          0x10 /* has index */, n, 0, 1, int32_t(massimo), Larghezza, Altezza, 0, 0, 0, 0})
        AggiungiI32(avih, v);

    QByteArray strh("vids", 4);
    strh += compresso ? QByteArray("mrle", 4) : QByteArray(4, '\0');
    for (const int32_t v : {0, 0, 0, 1, FotogrammiAlSecondo, 0, n, int32_t(massimo), -1, 0})
        AggiungiI32(strh, v);
    for (const int16_t v : {int16_t(0), int16_t(0), int16_t(Larghezza), int16_t(Altezza)})
        AggiungiI16(strh, v);

    QByteArray strf;
    AggiungiI32(strf, 40);
    AggiungiI32(strf, Larghezza);
    AggiungiI32(strf, Altezza);
    AggiungiI16(strf, 1);
    AggiungiI16(strf, 8);
    AggiungiI32(strf, compresso ? 1 : 0);
    AggiungiI32(strf, int32_t(massimo));
    for (const int32_t v : {0, 0, int32_t(tavolozza.size()), 0})
        AggiungiI32(strf, v);
    for (const Rgb& c : tavolozza)
        strf.append(char(c.b)).append(char(c.g)).append(char(c.r)).append('\0');

    QByteArray movi, idx1;
    for (const QByteArray& f : fotogrammi) {
        idx1 += QByteArray(idFotogramma, 4);
        AggiungiI32(idx1, 0x10); // key frame
        AggiungiI32(idx1, int32_t(4 + movi.size()));
        AggiungiI32(idx1, int32_t(f.size()));
        movi += Pezzo(idFotogramma, f);
    }

    const QByteArray hdrl = Lista(
        "hdrl", Pezzo("avih", avih) + Lista("strl", Pezzo("strh", strh) + Pezzo("strf", strf)));
    QByteArray file("RIFF", 4);
    const QByteArray corpo =
        QByteArray("AVI ", 4) + hdrl + Lista("movi", movi) + Pezzo("idx1", idx1);
    AggiungiI32(file, int32_t(corpo.size()));
    return file + corpo;
}

int Uso() {
    QTextStream(stderr) << "uso: velmira-clip findfile|filecopy FILE.avi\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return Uso();
    const QString tipo = QString::fromLocal8Bit(argv[1]);
    const bool cerca = tipo == QLatin1String("findfile");
    if (!cerca && tipo != QLatin1String("filecopy"))
        return Uso();

    Tavolozza tavolozza;
    std::vector<std::vector<uint8_t>> quadri;
    for (int i = 0; i < NumFotogrammi; ++i) {
        const double t = double(i) / NumFotogrammi;
        const Scena scena = [t, cerca](double x, double y) {
            return cerca ? ScenaCerca(t, x, y) : ScenaCopia(t, x, y);
        };
        quadri.push_back(Disegna(scena, tavolozza));
    }
    std::vector<QByteArray> fotogrammi;
    for (const auto& q : quadri)
        fotogrammi.push_back(cerca ? Rle8(q) : NonCompresso(q));

    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(ScriviAvi(fotogrammi, cerca, tavolozza.Voci())) < 0 || !file.commit()) {
        QTextStream(stderr) << "velmira-clip: impossibile scrivere " << file.fileName() << "\n";
        return 1;
    }
    return 0;
}
