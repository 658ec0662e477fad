#include "Verifica.h"

#include "Somiglianza.h"
#include "core/FormattaNumero.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Jaccard of the word sets at 0.8: a stem of ten words that drops, adds or swaps one word still
// reaches it, a rewording worth a look; the same frame asked of another act ("il termine per
// proporre appello" / "ricorso per cassazione, decorrente dalla notificazione...") stays below.
constexpr int SogliaNumeratore = 4;
constexpr int SogliaDenominatore = 5;

void RisposteRipetute(const DomandaSorgente& d, QStringList& errori) {
    for (qsizetype b = 2; b < d.Testi.size(); ++b)
        for (qsizetype a = 1; a < b; ++a)
            if (!d.Testi[a].isEmpty() && !d.Testi[b].isEmpty() &&
                Normalizza(d.Testi[a]) == Normalizza(d.Testi[b])) {
                errori << ErroreRiga(
                    d.RigheTesti[b],
                    QStringLiteral("nella domanda %1 la risposta %2 ripete la risposta "
                                   "%3.")
                        .arg(d.Numero)
                        .arg(b)
                        .arg(a));
                break;
            }
}

bool EsattaPiuLunga(const DomandaSorgente& d) {
    for (qsizetype t = 2; t < d.Testi.size(); ++t)
        if (d.Testi[t].size() >= d.Testi[1].size())
            return false;
    return true;
}

} // namespace

QString Percento(double quota) { return Percentuale(100 * quota); }

Verifica VerificaSorgente(const LetturaSorgente& lettura) {
    static const QRegularExpression articolo(QStringLiteral("\\bartt?\\."),
                                             QRegularExpression::CaseInsensitiveOption);
    Verifica v;
    v.Errori = lettura.Errori;
    v.Domande = int(lettura.Domande.size());

    const QList<DomandaSorgente>& domande = lettura.Domande;
    QStringList testi;
    QHash<QString, qsizetype> primaConTesto;
    int precedente = 0;
    for (qsizetype i = 0; i < domande.size(); ++i) {
        const DomandaSorgente& d = domande[i];
        // The number of a block that does not parse is unknown: count on from the next one.
        v.Errori << ErroriDomanda(d, d.DopoErrore ? d.Numero : precedente + 1);
        precedente = d.Numero;
        RisposteRipetute(d, v.Errori);

        testi << Normalizza(d.Testi[0]);
        if (!d.Testi[0].isEmpty()) {
            const auto uguale = primaConTesto.constFind(testi.last());
            if (uguale != primaConTesto.cend())
                v.Errori << ErroreRiga(
                    d.RigheTesti[0],
                    QStringLiteral("la domanda %1 ha lo stesso testo della domanda "
                                   "%2 (riga %3).")
                        .arg(d.Numero)
                        .arg(domande[*uguale].Numero)
                        .arg(domande[*uguale].RigheTesti[0]));
            else
                primaConTesto.insert(testi.last(), i);
        }

        ++v.PerCodice[d.Codice];
        ++v.PerLivello[d.Livello];
        v.EsattaPiuLunga += EsattaPiuLunga(d);
        v.CitanoArticoli += d.Testi[0].contains(articolo);
    }

    for (const CoppiaSimile& c : CoppieSimili(testi, SogliaNumeratore, SogliaDenominatore)) {
        if (testi[c.Prima] == testi[c.Seconda])
            continue;
        const DomandaSorgente& a = domande[c.Prima];
        const DomandaSorgente& b = domande[c.Seconda];
        v.Avvisi << ErroreRiga(b.RigheTesti[0],
                               QStringLiteral("la domanda %1 somiglia alla domanda %2 (riga %3): "
                                              "parole in comune %4.")
                                   .arg(b.Numero)
                                   .arg(a.Numero)
                                   .arg(a.RigheTesti[0])
                                   .arg(Percento(c.Jaccard)));
    }
    if (v.Quota(v.EsattaPiuLunga) > QuotaMassimaPiuLunga)
        v.Avvisi << QStringLiteral("La risposta esatta è la più lunga delle quattro in %1 "
                                   "domande su %2 (%3, oltre il %4%).")
                        .arg(v.EsattaPiuLunga)
                        .arg(v.Domande)
                        .arg(Percento(v.Quota(v.EsattaPiuLunga)))
                        .arg(qRound(100 * QuotaMassimaPiuLunga));
    if (v.Quota(v.CitanoArticoli) > QuotaMassimaArticoli)
        v.Avvisi << QStringLiteral("Il testo cita un articolo in %1 domande su %2 (%3, oltre il "
                                   "%4%).")
                        .arg(v.CitanoArticoli)
                        .arg(v.Domande)
                        .arg(Percento(v.Quota(v.CitanoArticoli)))
                        .arg(qRound(100 * QuotaMassimaArticoli));
    return v;
}
