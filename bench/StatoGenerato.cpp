#include "StatoGenerato.h"

#include "bank/CaricaDomande.h"

Globali StatoGenerato(const QString& Cartella) {
    Globali g;
    g.CartellaDati = Cartella;
    g.CartellaRisorse = Cartella;
    g.Casuale.seed(1);
    g.TotDomande = DomandeBanca;
    g.Domande.assign(DomandeBanca + 1, Domanda{});
    g.StatoDomande.Dimensiona(DomandeBanca, 3);
    g.Frequenze.Dimensiona(DomandeBanca, 5);
    const char* const codici[] = {"C1", "C2", "C3", "C4", "C5", "C6",
                                  "PC", "FL", "LN", "LF", "IP", "XX"};
    std::uniform_int_distribution<int> livello(1, 10), stato(0, 3), uno(0, 1), conteggio(0, 50);
    for (int q = 1; q <= DomandeBanca; ++q) {
        Domanda& d = g.Domande[size_t(q)];
        d.Num = int16_t(q);
        const int l = livello(g.Casuale);
        d.Livello = int16_t(l <= 5 ? 1 : l <= 8 ? 2 : 3);
        d.Codice = QString::fromLatin1(codici[q % 12]);
        ++g.TotDomLiv[size_t(d.Livello)];
        g.StatoDomande(q, 0) = 1;
        g.StatoDomande(q, 1) = int16_t(stato(g.Casuale));
        g.StatoDomande(q, 2) = int16_t(uno(g.Casuale));
        g.StatoDomande(q, 3) = int16_t(stato(g.Casuale));
        const int16_t e = int16_t(conteggio(g.Casuale)), m = int16_t(conteggio(g.Casuale)),
                      s = int16_t(conteggio(g.Casuale));
        g.Frequenze(q, 0) = int16_t(e + m + s);
        g.Frequenze(q, 1) = e;
        g.Frequenze(q, 2) = m;
        g.Frequenze(q, 3) = s;
        g.Frequenze(q, 4) = int16_t(uno(g.Casuale));
        g.Frequenze(q, 5) = d.Livello;
    }
    g.ArchiviRecenti[1] = g.PercorsoFile(QStringLiteral("Archivio1.gle"));
    g.FileFrequenze = g.PercorsoFile(QStringLiteral("Frequenze1.fre"));
    return g;
}
