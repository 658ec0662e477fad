#include "core/Cp1252.h"

#include <array>

namespace {

// 0x80..0x9F; the other codes equal their Unicode values.
constexpr std::array<char16_t, 32> Alti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character of every code, looked up once per byte when a whole bank is read.
constexpr std::array<char16_t, 256> Caratteri = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = (b >= 0x80 && b <= 0x9F) ? Alti[b - 0x80] : char16_t(b);
    return t;
}();

} // namespace

QString DaCp1252(const QByteArray& byte) {
    QString testo(byte.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(testo.data());
    const auto* in = reinterpret_cast<const unsigned char*>(byte.constData());
    for (qsizetype i = 0; i < byte.size(); ++i)
        out[i] = Caratteri[in[i]];
    return testo;
}

int CodiceCp1252(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (Alti[i] == u)
            return 0x80 + i;
    return -1;
}

QByteArray ACp1252(const QString& testo) {
    QByteArray byte(testo.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const int codice = CodiceCp1252(testo[i]);
        byte[i] = char(codice < 0 ? '?' : codice);
    }
    return byte;
}
