#pragma once

#include <QString>

// The program's version information, shown by the splash and about windows.
constexpr int VersioneMaggiore = 7;
constexpr int VersioneMinore = 1;

inline QString TestoVersione() {
    return QStringLiteral("Versione %1.%2").arg(VersioneMaggiore).arg(VersioneMinore);
}

inline QString TitoloApplicazione() { return QStringLiteral("Velmira"); }
inline QString NomeAzienda() { return QStringLiteral("Velmira Software"); }
inline QString NoteLegali() { return QStringLiteral("Copyright © 2007 Velmira Software"); }
