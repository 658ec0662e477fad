#include "bank/Codifica.h"

#include <cmath>

namespace {

int Modulo(int a) {
    const int r = a % NumCod;
    return r < 0 ? r + NumCod : r;
}

// The salted variant's quotient, computed once per text in single precision.
float Quoziente(int n, int salatura) { return std::fabs(float(salatura) * ScalaSeno / float(n)); }

// The extra shift of position e; both directions must compute it identically.
int Spostamento(int e, float q, int16_t Chiave) {
    return int(std::trunc(std::fabs(std::sin(double(e) * double(q)) * double(Chiave))));
}

unsigned char Codice(const QByteArray& t, qsizetype i) { return static_cast<unsigned char>(t[i]); }

// Walks the transformed positions e = 1, 1 + passo, ... of the text that starts at offset inizio
// of riga; codes at or above CodBase become nuovo(v, e), v being the code less CodBase.
template <typename Regola>
void Trasforma(QByteArray& riga, qsizetype inizio, int passo, Regola nuovo) {
    char* testo = riga.data() + inizio; // one detach, not one per character
    const qsizetype n = riga.size() - inizio;
    for (qsizetype e = 1; e <= n; e += passo) {
        const int v = static_cast<unsigned char>(testo[e - 1]) - CodBase;
        if (v >= 0)
            testo[e - 1] = char(Modulo(nuovo(v, int(e))) + CodBase);
    }
}

// A key beyond NumCod / 2 breaks the inverse, and a negative step would walk out of the line.
bool ParametriValidi(int16_t Chiave, int16_t Passo) {
    return Chiave >= 0 && Chiave <= NumCod / 2 && Passo >= 0;
}

} // namespace

int16_t NumCasuale(std::mt19937& casuale, int16_t Min, int16_t Max) {
    // 24 random bits: a single-precision value in [0, 1) that never rounds up to 1.
    const float r = float(casuale() >> 8) * (1.0f / 16777216.0f);
    return int16_t(std::floor(double(int(Max) - int(Min) + 1) * double(r) + double(Min)));
}

QByteArray CodificaTesto(const QByteArray& Testo, int16_t Chiave, int16_t Salato, int16_t Passo,
                         std::mt19937& casuale) {
    if (!ParametriValidi(Chiave, Passo))
        return {};
    const int passo = Passo == 0 ? 1 : Passo;
    if (Salato == 0) {
        QByteArray riga = Testo;
        Trasforma(riga, 0, passo, [&](int v, int) { return v + Chiave; });
        return riga;
    }

    const int c = NumCasuale(casuale, 1, 9);
    int sale = '0' + c;
    if (sale >= CodBase)
        sale = Modulo(sale - CodBase + Chiave) + CodBase;
    QByteArray riga = char(sale) + Testo;
    if (Testo.isEmpty())
        return riga;
    const float q = Quoziente(int(Testo.size()), c);
    Trasforma(riga, 1, passo, [&](int v, int e) { return v + Chiave + Spostamento(e, q, Chiave); });
    return riga;
}

std::optional<QByteArray> DecodificaTesto(const QByteArray& Riga, int16_t Chiave, int16_t Salato,
                                          int16_t Passo) {
    if (!ParametriValidi(Chiave, Passo))
        return std::nullopt;
    const int passo = Passo == 0 ? 1 : Passo;
    if (Salato == 0) {
        QByteArray testo = Riga;
        Trasforma(testo, 0, passo, [&](int v, int) { return v - Chiave + NumCod; });
        return testo;
    }

    if (Riga.size() < 2)
        return std::nullopt;
    int sale = Codice(Riga, 0);
    if (sale >= CodBase)
        sale = Modulo(sale - CodBase - Chiave + NumCod) + CodBase;
    const int c = (sale >= '0' && sale <= '9') ? sale - '0' : 0;
    QByteArray testo = Riga.mid(1);
    const float q = Quoziente(int(testo.size()), c);
    Trasforma(testo, 0, passo,
              [&](int v, int e) { return v - Chiave - Spostamento(e, q, Chiave) + NumCod; });
    return testo;
}
