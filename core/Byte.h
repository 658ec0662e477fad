#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstdint>
#include <cstring>

// Little-endian fields of the program's binary files.

inline void AggiungiI16(QByteArray& b, int16_t v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

inline void AggiungiI32(QByteArray& b, int32_t v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

inline void AggiungiF32(QByteArray& b, float v) {
    uint32_t bit;
    std::memcpy(&bit, &v, 4);
    AggiungiI32(b, int32_t(bit));
}

inline int16_t LeggiI16(const char* p) { return qFromLittleEndian<int16_t>(p); }
inline int32_t LeggiI32(const char* p) { return qFromLittleEndian<int32_t>(p); }

inline float LeggiF32(const char* p) {
    const uint32_t bit = qFromLittleEndian<uint32_t>(p);
    float v;
    std::memcpy(&v, &bit, 4);
    return v;
}
