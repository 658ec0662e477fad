#include "core/FormattaNumero.h"

#include <QLocale>
#include <cmath>

QString FormattaNumero(const QString& Maschera, double Valore) {
    const QChar segno = Valore < 0 ? u'-' : u' ';
    Valore = std::fabs(Valore);

    const qsizetype primoCancelletto = Maschera.indexOf(u'#');
    const qsizetype primoPunto = Maschera.indexOf(u'.');
    qsizetype inizio = primoCancelletto;
    if (primoPunto >= 0 && (inizio < 0 || primoPunto < inizio))
        inizio = primoPunto;
    if (inizio < 0)
        return Maschera;

    qsizetype fine = inizio;
    int interi = 0, decimali = 0;
    bool punto = false;
    while (fine < Maschera.size()) {
        const QChar c = Maschera[fine];
        if (c == u'#')
            (punto ? decimali : interi)++;
        else if (c == u'.' && !punto)
            punto = true;
        else
            break;
        ++fine;
    }
    const qsizetype larghezza = fine - inizio;

    QString cifre = QString::number(Valore, 'f', decimali);
    if (interi == 0 && cifre.startsWith(u"0"))
        cifre.remove(0, 1); // a field starting with "." shows no integer digit for zero
    cifre.replace(u'.', QLocale().decimalPoint());

    QString campo;
    if (cifre.size() > larghezza)
        campo = segno + QString(larghezza, u'+');
    else
        campo = QString(larghezza - cifre.size(), u' ') + segno + cifre;
    return Maschera.left(inizio) + campo + Maschera.mid(fine);
}

QString Percentuale(double percento) {
    return QLocale(QLocale::Italian).toString(percento, 'f', 1) + u'%';
}
