#include "core/FiltraTasto.h"

#include <QLocale>

void FiltraTasto(const QString& TestoCasella, int16_t& CodiceTasto, int16_t Modalita,
                 const QString& Caratteri) {
    constexpr int16_t Backspace = 8;
    if (CodiceTasto == 0)
        return;
    const QChar tasto{char16_t(uint16_t(CodiceTasto))};
    const QString separatore = QLocale().decimalPoint();

    bool accettato = tasto >= u'0' && tasto <= u'9';
    accettato = accettato || CodiceTasto == Backspace || Caratteri.contains(tasto);
    if (Modalita == 12 || Modalita == -12)
        accettato = accettato || (separatore == tasto && !TestoCasella.contains(separatore));
    if (Modalita == -12)
        accettato = accettato || (tasto == u'-' && TestoCasella.trimmed().isEmpty());
    if (Modalita != 11 && Modalita != 12 && Modalita != -12)
        accettato = false;
    if (!accettato)
        CodiceTasto = 0;
}
