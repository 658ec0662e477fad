#include "Somiglianza.h"

#include <QHash>
#include <algorithm>

QString Normalizza(const QString& testo) {
    QString uscita;
    uscita.reserve(testo.size());
    for (const QChar c : testo) {
        if (!c.isSpace() && !c.isPunct())
            uscita += c.toCaseFolded();
        else if (!uscita.isEmpty() && !uscita.endsWith(u' '))
            uscita += u' ';
    }
    if (uscita.endsWith(u' '))
        uscita.chop(1);
    return uscita;
}

// Comparing every pair would cost n² set intersections. Prefix filtering avoids it: with the
// words of every text sorted by one global order, rarest first, two sets of sizes a and b with
// Jaccard >= t share at least ceil(t * a) words, so they share a word among the first
// a - ceil(t * a) + 1 of each. Only texts meeting in such a prefix are compared, and the rare
// words that lead the prefixes keep those meetings few. Words become numbers first, so that
// the comparisons never hash a string.
QList<CoppiaSimile> CoppieSimili(const QStringList& normalizzati, int numeratore,
                                 int denominatore) {
    QHash<QString, int> numeri;
    QList<int> frequenza;
    QList<QList<int>> parole;
    for (const QString& testo : normalizzati) {
        QStringList p = testo.split(u' ', Qt::SkipEmptyParts);
        p.removeDuplicates();
        QList<int> numerate;
        for (const QString& parola : p) {
            auto numero = numeri.constFind(parola);
            if (numero == numeri.cend()) {
                numero = numeri.insert(parola, int(frequenza.size()));
                frequenza << 0;
            }
            ++frequenza[*numero];
            numerate << *numero;
        }
        parole << numerate;
    }
    const auto piuRara = [&](int a, int b) {
        return frequenza[a] != frequenza[b] ? frequenza[a] < frequenza[b] : a < b;
    };

    QList<CoppiaSimile> coppie;
    QList<QList<qsizetype>> indice(frequenza.size()); // word -> texts holding it in their prefix
    QList<qsizetype> segnate(frequenza.size(), -1);   // word -> last text holding it
    QList<qsizetype> viste(parole.size(), -1);        // text -> last text compared with it
    for (qsizetype i = 0; i < parole.size(); ++i) {
        QList<int>& p = parole[i];
        if (p.isEmpty())
            continue;
        std::sort(p.begin(), p.end(), piuRara);
        for (const int parola : p)
            segnate[parola] = i;
        const qsizetype n = p.size();
        const qsizetype comuni = (numeratore * n + denominatore - 1) / denominatore;
        for (qsizetype k = 0; k < n - comuni + 1; ++k) {
            for (const qsizetype j : indice[p[k]]) {
                if (viste[j] == i)
                    continue;
                viste[j] = i;
                const qsizetype intersezione = std::count_if(
                    parole[j].begin(), parole[j].end(), [&](int w) { return segnate[w] == i; });
                const qsizetype unione = n + parole[j].size() - intersezione;
                if (denominatore * intersezione >= numeratore * unione)
                    coppie.append({j, i, double(intersezione) / double(unione)});
            }
            indice[p[k]].append(i);
        }
    }
    std::sort(coppie.begin(), coppie.end(), [](const CoppiaSimile& a, const CoppiaSimile& b) {
        return a.Seconda != b.Seconda ? a.Seconda < b.Seconda : a.Prima < b.Prima;
    });
    return coppie;
}
