#include "core/Globali.h"
#include "selection/Punteggio.h"

#include <QtTest>

// The score dialog's rules: what each box shows, accepts and stores.
class TestPunteggio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void testiAllApertura() {
        Globali g;
        g.PunteggioMax = 45585;
        for (int l = 1; l <= 3; ++l)
            for (int e = 1; e <= 3; ++e)
                g.PuntiRisposta(l, e) = float(100 * e + l); // box (e-1)*3+l
        g.PuntiRisposta(2, 2) = -250;
        const TestiPunteggio testi = TestiPunteggioCorrenti(g);
        QCOMPARE(testi[0], QString(" 45585"));
        QCOMPARE(testi[1], QString("  101"));
        QCOMPARE(testi[3], QString("  103"));
        QCOMPARE(testi[4], QString("  201"));
        QCOMPARE(testi[5], QString(" -250"));
        QCOMPARE(testi[9], QString("  303"));

        g.PunteggioMax = 100000;
        QCOMPARE(TestiPunteggioCorrenti(g)[0], QString(" +++++"));
    }

    void predefiniti() {
        const TestiPunteggio attesi{" 45585", "    0", "    0", "    0", " 1013",
                                    "  997",  "  991", " 1013", "  997", "  991"};
        QCOMPARE(TestiPunteggioPredefiniti(), attesi);
    }

    void modi() {
        for (int n = 0; n <= 3; ++n)
            QCOMPARE(ModoCasellaPunteggio(n), int16_t(12));
        for (int n = 4; n <= 9; ++n)
            QCOMPARE(ModoCasellaPunteggio(n), int16_t(-12));
    }

    void controllo_data() {
        QTest::addColumn<int>("casella");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        const QString massimo = "Il massimo valore ammissibile è 5000!";
        const QString intervallo = "Il valore ammissibile è compreso tra 5000 e -5000!";
        QTest::newRow("massimo senza limite") << 0 << "9999999"
                                              << "";
        QTest::newRow("esatta 5000") << 1 << "5000"
                                     << "";
        QTest::newRow("esatta 5000,5") << 2 << "5000,5" << massimo;
        QTest::newRow("esatta 5001") << 3 << "5001" << massimo;
        QTest::newRow("mancata -5000") << 4 << "-5000"
                                       << "";
        QTest::newRow("mancata -5001") << 5 << "-5001" << intervallo;
        QTest::newRow("errata 5001") << 9 << "5001" << intervallo;
        QTest::newRow("segno da solo") << 6 << "-"
                                       << "";
        QTest::newRow("vuota") << 7 << ""
                               << "";
    }
    void controllo() {
        QFETCH(int, casella);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        QCOMPARE(ControllaCasellaPunteggio(casella, testo), messaggio);
    }

    void numero_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<double>("valore");
        QTest::newRow("allineato") << "  1013" << true << 1013.0;
        QTest::newRow("virgola") << "12,5" << true << 12.5;
        QTest::newRow("negativo") << " -250" << true << -250.0;
        QTest::newRow("vuota") << "" << false << 0.0;
        QTest::newRow("segno") << "-" << false << 0.0;
        QTest::newRow("separatore") << "," << false << 0.0;
        QTest::newRow("traboccato") << " +++++" << false << 0.0;
        QTest::newRow("oltre un float") << QString(50, u'9') << false << 0.0;
    }
    void numero() {
        QFETCH(QString, testo);
        QFETCH(bool, numero);
        QFETCH(double, valore);
        const std::optional<double> letto = NumeroCasella(testo);
        QCOMPARE(letto.has_value(), numero);
        if (numero)
            QCOMPARE(*letto, valore);
    }

    void confermaSenzaModifiche() {
        Globali g;
        g.PunteggioMax = 30000;
        g.PuntiRisposta(3, 2) = -12;
        const Globali prima = g;
        TestiPunteggio testi = TestiPunteggioCorrenti(g);
        QCOMPARE(ConfermaPunteggio(g, testi), -1);
        QCOMPARE(g.PunteggioMax, prima.PunteggioMax);
        QCOMPARE(g.PuntiRisposta, prima.PuntiRisposta);
    }

    void confermaCaselleVuoteEDecimali() {
        Globali g;
        TestiPunteggio testi{"50000", "", "1,5", "", "-3", "", "", "", "", "7"};
        QCOMPARE(ConfermaPunteggio(g, testi), -1);
        QCOMPARE(g.PunteggioMax, 50000.0f);
        QCOMPARE(g.PuntiRisposta(1, 1), 0.0f);
        QCOMPARE(g.PuntiRisposta(2, 1), 1.5f);
        QCOMPARE(g.PuntiRisposta(1, 2), -3.0f);
        QCOMPARE(g.PuntiRisposta(3, 3), 7.0f);
        QCOMPARE(testi[1], QString("0"));
        QCOMPARE(testi[8], QString("0"));
    }

    // A box that is no number stops the storing there: the boxes before it are stored, it
    // becomes "0", the ones after it keep the old values until OK is pressed again.
    void confermaSiFermaSullaCasellaNonNumerica() {
        Globali g;
        g.PuntiRisposta(3, 2) = 991;
        g.PuntiRisposta(1, 3) = 1013;
        TestiPunteggio testi{"40000", "1", "2", "3", "4", "5", "-", "8", "9", "10"};
        QCOMPARE(ConfermaPunteggio(g, testi), 6);
        QCOMPARE(testi[6], QString("0"));
        QCOMPARE(g.PunteggioMax, 40000.0f);
        QCOMPARE(g.PuntiRisposta(2, 2), 5.0f);
        QCOMPARE(g.PuntiRisposta(3, 2), 991.0f);
        QCOMPARE(g.PuntiRisposta(1, 3), 1013.0f);

        QCOMPARE(ConfermaPunteggio(g, testi), -1);
        QCOMPARE(g.PuntiRisposta(3, 2), 0.0f);
        QCOMPARE(g.PuntiRisposta(3, 3), 10.0f);
    }

    void confermaMassimoTraboccato() {
        Globali g;
        g.PunteggioMax = 100000;
        TestiPunteggio testi = TestiPunteggioCorrenti(g);
        QCOMPARE(ConfermaPunteggio(g, testi), 0);
        QCOMPARE(testi[0], QString("0"));
        QCOMPARE(g.PunteggioMax, 100000.0f);
        QCOMPARE(ConfermaPunteggio(g, testi), -1);
        QCOMPARE(g.PunteggioMax, 0.0f);
    }
};

QTEST_GUILESS_MAIN(TestPunteggio)
#include "TestPunteggio.moc"
