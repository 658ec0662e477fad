#include "bank/Codifica.h"

#include <QtTest>
#include <map>

namespace {

QByteArray TuttiICodici() {
    QByteArray b(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        b[i] = char(i);
    return b;
}

} // namespace

class TestCodifica : public QObject {
    Q_OBJECT

private slots:
    void andataERitorno_data() {
        QTest::addColumn<int>("chiave");
        QTest::addColumn<int>("salato");
        QTest::addColumn<int>("passo");
        for (int salato : {0, 1})
            for (int passo : {0, 1, 2, 3, 7})
                for (int chiave : {0, 1, 71, NumCod / 2})
                    QTest::addRow("salato %d passo %d chiave %d", salato, passo, chiave)
                        << chiave << salato << passo;
    }
    void andataERitorno() {
        QFETCH(int, chiave);
        QFETCH(int, salato);
        QFETCH(int, passo);
        std::mt19937 casuale(7);
        const QList<QByteArray> testi{TuttiICodici(), "a", "Qual è il termine?",
                                      QByteArray(300, '\xFF')};
        for (const QByteArray& testo : testi) {
            for (int volta = 0; volta < 5; ++volta) {
                const QByteArray riga =
                    CodificaTesto(testo, int16_t(chiave), int16_t(salato), int16_t(passo), casuale);
                QCOMPARE(riga.size(), testo.size() + (salato ? 1 : 0));
                QCOMPARE(riga.count('\n'), testo.count('\n')); // line ends never appear
                QCOMPARE(riga.count('\r'), testo.count('\r'));
                const auto indietro =
                    DecodificaTesto(riga, int16_t(chiave), int16_t(salato), int16_t(passo));
                QVERIFY(indietro);
                QCOMPARE(*indietro, testo);
            }
        }
    }

    // The plain variant against the rule written out here, position by position.
    void variantePianaConPasso() {
        std::mt19937 casuale(1);
        const QByteArray testo = TuttiICodici();
        const QByteArray riga = CodificaTesto(testo, 71, 0, 3, casuale);
        for (int i = 0; i < 256; ++i) {
            const bool trasformata = i % 3 == 0 && i >= CodBase;
            const int atteso = trasformata ? (i - CodBase + 71) % NumCod + CodBase : i;
            QCOMPARE(int(uint8_t(riga[i])), atteso);
        }
    }

    void sottoLaBaseNonCambia() {
        std::mt19937 casuale(3);
        const QByteArray bassi("\x01\t\r\n\x1F", 5);
        QCOMPARE(CodificaTesto(bassi, 71, 0, 1, casuale), bassi);
        QCOMPARE(CodificaTesto(bassi, 71, 1, 1, casuale).mid(1), bassi);
    }

    void salatoCambiaRigaMaNonTesto() {
        std::mt19937 casuale(11);
        const QByteArray testo("Il contratto ha forza di legge tra le parti.");
        QSet<QByteArray> righe;
        for (int i = 0; i < 20; ++i)
            righe.insert(CodificaTesto(testo, 71, 1, 1, casuale));
        QVERIFY(righe.size() > 1);
        for (const QByteArray& r : righe)
            QCOMPARE(*DecodificaTesto(r, 71, 1, 1), testo);
    }

    void salatoSenzaTestoEUnErrore() {
        QVERIFY(!DecodificaTesto("x", 71, 1, 1));
        QVERIFY(!DecodificaTesto("", 71, 1, 1));
        QCOMPARE(*DecodificaTesto("", 71, 0, 1), QByteArray());
    }

    void parametriRifiutati_data() {
        QTest::addColumn<int>("chiave");
        QTest::addColumn<int>("salato");
        QTest::addColumn<int>("passo");
        for (int salato : {0, 1}) {
            QTest::addRow("salato %d passo -1", salato) << 71 << salato << -1;
            QTest::addRow("salato %d passo minimo", salato) << 71 << salato << -32768;
            QTest::addRow("salato %d chiave negativa", salato) << -1 << salato << 1;
            QTest::addRow("salato %d chiave oltre meta", salato) << NumCod / 2 + 1 << salato << 1;
            QTest::addRow("salato %d chiave massima", salato) << 32767 << salato << 1;
        }
    }
    void parametriRifiutati() {
        QFETCH(int, chiave);
        QFETCH(int, salato);
        QFETCH(int, passo);
        std::mt19937 casuale(2);
        const QByteArray testo("Il possesso vale titolo.");
        QCOMPARE(CodificaTesto(testo, int16_t(chiave), int16_t(salato), int16_t(passo), casuale),
                 QByteArray());
        QVERIFY(!DecodificaTesto(testo, int16_t(chiave), int16_t(salato), int16_t(passo)));
    }

    void numCasuale() {
        std::mt19937 casuale(5);
        std::map<int, int> conteggi;
        for (int i = 0; i < 90000; ++i)
            ++conteggi[NumCasuale(casuale, 1, 9)];
        QCOMPARE(int(conteggi.size()), 9);
        QCOMPARE(conteggi.begin()->first, 1);
        QCOMPARE(conteggi.rbegin()->first, 9);
        for (const auto& [valore, volte] : conteggi)
            QVERIFY2(volte > 9300 && volte < 10700, qPrintable(QString::number(valore)));
        for (int i = 0; i < 100; ++i)
            QCOMPARE(NumCasuale(casuale, 5, 5), int16_t(5));
        for (int i = 0; i < 1000; ++i) {
            const int16_t v = NumCasuale(casuale, -32768, 32767);
            QVERIFY(v >= -32768 && v <= 32767);
        }
    }
};

QTEST_GUILESS_MAIN(TestCodifica)
#include "TestCodifica.moc"
