#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the single-byte code page of every text the program stores. The five codes the
// code page leaves undefined map to the control characters of the same number, so that any byte
// survives a round trip.
QString DaCp1252(const QByteArray& byte);

// Characters without a code become "?".
QByteArray ACp1252(const QString& testo);

// The code of one character, or -1 when the code page has none.
int CodiceCp1252(QChar c);
