#include "CartellaProva.h"
#include "InterazioneFinta.h"
#include "selection/Estrazione.h"

#include <QSet>
#include <QtTest>
#include <map>

namespace {

// Lists of bank positions per level: level L holds L*10000 + 1 .. L*10000 + quante(L), so that the
// level of a drawn question shows in its position.
void Liste(Globali& g, int l1, int l2, int l3) {
    const int quante[4] = {0, l1, l2, l3};
    for (int l = 1; l <= 3; ++l) {
        g.ListaLiv[size_t(l)].assign(1, 0);
        for (int k = 1; k <= quante[l]; ++k)
            g.ListaLiv[size_t(l)].push_back(int16_t(l * 10000 + k));
        g.DispDomLiv[size_t(l)] = int16_t(quante[l]);
    }
}

QList<int> Colonna(const Globali& g, int k) {
    QList<int> righe;
    for (int r = 1; r <= 7; ++r)
        righe << g.DomEstratte(r, k);
    return righe;
}

bool Permutazione(const Globali& g, int k) {
    QList<int> slot{g.DomEstratte(2, k), g.DomEstratte(3, k), g.DomEstratte(4, k),
                    g.DomEstratte(5, k)};
    std::sort(slot.begin(), slot.end());
    return slot == QList<int>{1, 2, 3, 4};
}

// Pearson's statistic of counts that should all be equal.
double ChiQuadro(const std::vector<int>& conteggi) {
    double totale = 0;
    for (int n : conteggi)
        totale += n;
    const double atteso = totale / double(conteggi.size());
    double chi = 0;
    for (int n : conteggi)
        chi += (n - atteso) * (n - atteso) / atteso;
    return chi;
}

} // namespace

class TestEstrazione : public QObject {
    Q_OBJECT

private slots:
    void invarianti_data();
    void invarianti();
    void nessunaDomandaNonTocca();
    void ordineDelleEstrazioni();
    void uniformeSuMoltiSemi();
    void mescolaRisposteUniforme();
    void togliElemento_data();
    void togliElemento();
};

void TestEstrazione::invarianti_data() {
    QTest::addColumn<QList<int>>("disponibili");
    QTest::addColumn<QList<int>>("richieste");

    QTest::newRow("predefinite") << QList<int>{3000, 2500, 1200} << QList<int>{24, 16, 5};
    QTest::newRow("un livello tutto") << QList<int>{10, 30, 7} << QList<int>{10, 5, 2};
    QTest::newRow("un livello a zero") << QList<int>{40, 40, 40} << QList<int>{6, 0, 9};
    QTest::newRow("una domanda") << QList<int>{0, 1, 0} << QList<int>{0, 1, 0};
    QTest::newRow("richiesta oltre la lista") << QList<int>{5, 5, 5} << QList<int>{8, 5, 0};
}

void TestEstrazione::invarianti() {
    QFETCH(QList<int>, disponibili);
    QFETCH(QList<int>, richieste);
    CartellaProva c;
    InterazioneFinta ui;
    Liste(c.g, disponibili[0], disponibili[1], disponibili[2]);
    c.g.NumDomLiv = {0, int16_t(richieste[0]), int16_t(richieste[1]), int16_t(richieste[2])};
    QList<int> attese;
    for (int l = 1; l <= 3; ++l)
        attese << qMin(richieste[l - 1], disponibili[l - 1]);
    const int n = attese[0] + attese[1] + attese[2];

    EstraiDomande(c.g, ui);

    QCOMPARE(c.g.DomEstratte.UltimaColonna(), n);
    QCOMPARE(c.g.DomEstratte.UltimaRiga(), 7);
    QSet<int> estratte;
    QList<int> perLivello{0, 0, 0};
    for (int k = 1; k <= n; ++k) {
        const int posizione = c.g.DomEstratte(1, k);
        const int livello = posizione / 10000;
        QVERIFY2(livello >= 1 && livello <= 3 && posizione % 10000 >= 1 &&
                     posizione % 10000 <= disponibili[livello - 1],
                 qPrintable(QString::number(posizione)));
        estratte.insert(posizione);
        ++perLivello[livello - 1];
        QVERIFY(Permutazione(c.g, k));
        QCOMPARE(c.g.DomEstratte(6, k), c.g.DomEstratte(2, k));
        QCOMPARE(c.g.DomEstratte(7, k), int16_t(0));
    }
    QCOMPARE(estratte.size(), n);
    QCOMPARE(perLivello, attese);
    QCOMPARE(ui.attese, QStringList{"Miscelazione domande in corso"});
    QCOMPARE(ui.attesaMassimo, n);
    QCOMPARE(ui.attesaUltimoValore, n);
    QCOMPARE(ui.attesaAperta, 0);
}

void TestEstrazione::nessunaDomandaNonTocca() {
    CartellaProva c;
    InterazioneFinta ui;
    Liste(c.g, 10, 10, 10);
    c.g.DomEstratte.Dimensiona(7, 2);
    c.g.DomEstratte(1, 2) = 42;
    const Tabella<int16_t> prima = c.g.DomEstratte;
    c.g.NumDomLiv = {0, 0, 0, 0};

    EstraiDomande(c.g, ui);

    QCOMPARE(c.g.DomEstratte, prima);
    QVERIFY(ui.attese.isEmpty());
}

// Per question: its list index, its position, then the four answer draws.
void TestEstrazione::ordineDelleEstrazioni() {
    CartellaProva c;
    InterazioneFinta ui;
    Liste(c.g, 0, 1, 0);
    c.g.NumDomLiv = {0, 0, 1, 0};
    std::mt19937 copia = c.g.Casuale;
    copia.discard(2);
    const std::array<int16_t, 4> risposte = MescolaRisposte(copia);

    EstraiDomande(c.g, ui);

    QCOMPARE(Colonna(c.g, 1), (QList<int>{20001, risposte[0], risposte[1], risposte[2], risposte[3],
                                          risposte[0], 0}));
    QVERIFY(c.g.Casuale == copia);
}

// Over many seeds every question of a list is drawn as often, every position gets each level as
// often, and every answer order comes out as often. Fixed seeds keep the outcome reproducible.
void TestEstrazione::uniformeSuMoltiSemi() {
    InterazioneFinta ui;
    Globali g;
    Liste(g, 10, 6, 0);
    g.NumDomLiv = {0, 3, 2, 0};
    std::vector<int> domande(10), posizioniLivello1(5), ordini(24);
    const int semi = 4000;
    for (int seme = 1; seme <= semi; ++seme) {
        g.Casuale.seed(unsigned(seme));
        EstraiDomande(g, ui);
        for (int k = 1; k <= 5; ++k) {
            const int posizione = g.DomEstratte(1, k);
            if (posizione / 10000 == 1) {
                ++domande[size_t(posizione % 10000 - 1)];
                ++posizioniLivello1[size_t(k - 1)];
            }
            std::array<int, 4> ordine{g.DomEstratte(2, k), g.DomEstratte(3, k), g.DomEstratte(4, k),
                                      g.DomEstratte(5, k)};
            int indice = 0;
            std::array<int, 4> p{};
            std::iota(p.begin(), p.end(), 1);
            while (p != ordine && std::next_permutation(p.begin(), p.end()))
                ++indice;
            ++ordini[size_t(indice)];
        }
    }
    // 99.9% quantiles of chi-square with 9, 4 and 23 degrees of freedom.
    QVERIFY2(ChiQuadro(domande) < 27.88, qPrintable(QString::number(ChiQuadro(domande))));
    QVERIFY2(ChiQuadro(posizioniLivello1) < 18.47,
             qPrintable(QString::number(ChiQuadro(posizioniLivello1))));
    QVERIFY2(ChiQuadro(ordini) < 49.73, qPrintable(QString::number(ChiQuadro(ordini))));
    QCOMPARE(std::accumulate(domande.begin(), domande.end(), 0), 3 * semi);
}

void TestEstrazione::mescolaRisposteUniforme() {
    std::mt19937 casuale(7);
    std::map<std::array<int16_t, 4>, int> visti;
    for (int i = 0; i < 24000; ++i) {
        const std::array<int16_t, 4> p = MescolaRisposte(casuale);
        std::array<int16_t, 4> ordinata = p;
        std::sort(ordinata.begin(), ordinata.end());
        QCOMPARE(ordinata, (std::array<int16_t, 4>{1, 2, 3, 4}));
        ++visti[p];
    }
    QCOMPARE(int(visti.size()), 24);
    std::vector<int> conteggi;
    for (const auto& [p, n] : visti)
        conteggi.push_back(n);
    QVERIFY(ChiQuadro(conteggi) < 49.73);
}

void TestEstrazione::togliElemento_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<QList<int>>("dopo");

    QTest::newRow("primo") << 1 << QList<int>{0, 20, 30, 40};
    QTest::newRow("in mezzo") << 3 << QList<int>{0, 10, 20, 40};
    QTest::newRow("ultimo") << 4 << QList<int>{0, 10, 20, 30};
    QTest::newRow("zero") << 0 << QList<int>{0, 10, 20, 30, 40};
    QTest::newRow("oltre la fine") << 5 << QList<int>{0, 10, 20, 30, 40};
    QTest::newRow("negativo") << -1 << QList<int>{0, 10, 20, 30, 40};
}

void TestEstrazione::togliElemento() {
    QFETCH(int, indice);
    QFETCH(QList<int>, dopo);
    std::vector<int16_t> lista{0, 10, 20, 30, 40};

    TogliElemento(lista, indice);

    QCOMPARE(QList<int>(lista.begin(), lista.end()), dopo);
}

QTEST_GUILESS_MAIN(TestEstrazione)
#include "TestEstrazione.moc"
