#include "SorteggioProva.h"

#include "core/Globali.h"
#include "selection/Estrazione.h"
#include "selection/Pool.h"

void SorteggioProva(Globali& g, Interazione& ui, int l1, int l2, int l3) {
    constexpr int perLivello = 40;
    const int n = 3 * perLivello;
    g.TotDomande = int16_t(n);
    g.Domande.assign(size_t(n) + 1, Domanda{});
    g.StatoDomande.Dimensiona(n, 3);
    g.Frequenze.Dimensiona(n, 5);
    g.TotDomLiv = {0, perLivello, perLivello, perLivello};
    for (int k = 1; k <= n; ++k) {
        Domanda& d = g.Domande[size_t(k)];
        d.Num = int16_t(k);
        d.Livello = int16_t((k - 1) % 3 + 1);
        d.Codice = QStringLiteral("C1");
        d.Testo = QStringLiteral("Domanda %1").arg(k);
        for (int j = 1; j <= 4; ++j)
            d.Risp[size_t(j)] = QStringLiteral("Risposta %1.%2").arg(k).arg(j);
    }
    g.NumDomLiv = {0, int16_t(l1), int16_t(l2), int16_t(l3)};
    g.NumDomande = int16_t(l1 + l2 + l3);
    MarcaCandidate(g);
    ContaTipArch(g);
    CreaListe(g, ui);
    EstraiDomande(g, ui);
}
