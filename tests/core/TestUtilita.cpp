#include "CartellaProva.h"
#include "core/Cp1252.h"
#include "core/FiltraTasto.h"
#include "core/FormattaNumero.h"
#include "core/Utilita.h"

#include <QDir>
#include <QtTest>

class TestUtilita : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void formattaNumero_data() {
        QTest::addColumn<QString>("maschera");
        QTest::addColumn<double>("valore");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("intero") << "####" << 45.0 << "   45";
        QTest::newRow("negativo") << "####" << -7.0 << "   -7";
        QTest::newRow("trabocca") << "####" << 12345.0 << " ++++";
        QTest::newRow("trabocca negativo") << "####" << -12345.0 << "-++++";
        QTest::newRow("pieno") << "####" << 1234.0 << " 1234";
        QTest::newRow("zero") << "####" << 0.0 << "    0";
        QTest::newRow("percentuale") << "###.#%" << 45.67 << "  45,7%";
        QTest::newRow("decimali a zero") << "###.#%" << 0.0 << "   0,0%";
        QTest::newRow("testa") << "Domanda N°#####" << 12.0 << "Domanda N°    12";
        QTest::newRow("testa e coda") << "  -  Livello##" << 3.0 << "  -  Livello  3";
        QTest::newRow("coda con spazio") << "Livello # " << 2.0 << "Livello  2 ";
        QTest::newRow("arrotonda") << "####" << 2.6 << "    3";
        QTest::newRow("sei cifre") << "###### " << 999999.0 << " 999999 ";
    }
    void formattaNumero() {
        QFETCH(QString, maschera);
        QFETCH(double, valore);
        QFETCH(QString, atteso);
        QCOMPARE(FormattaNumero(maschera, valore), atteso);
    }

    void filtraTasto_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("tasto");
        QTest::addColumn<bool>("accettato");
        const QString bs(QChar(8));
        QTest::newRow("11 cifra") << 11 << "12"
                                  << "7" << true;
        QTest::newRow("11 backspace") << 11 << "12" << bs << true;
        QTest::newRow("11 meno") << 11 << ""
                                 << "-" << false;
        QTest::newRow("11 lettera") << 11 << ""
                                    << "a" << false;
        QTest::newRow("11 virgola") << 11 << "1"
                                    << "," << false;
        QTest::newRow("11 invio") << 11 << "1"
                                  << "\r" << false;
        QTest::newRow("11 cifra araba") << 11 << "1" << QString(QChar(0x0663)) << false;
        QTest::newRow("11 cifra larga") << 11 << "1" << QString(QChar(0xFF11)) << false;
        QTest::newRow("12 virgola") << 12 << "1"
                                    << "," << true;
        QTest::newRow("12 seconda virgola") << 12 << "1,5"
                                            << "," << false;
        QTest::newRow("12 punto") << 12 << "1"
                                  << "." << false;
        QTest::newRow("12 meno") << 12 << ""
                                 << "-" << false;
        QTest::newRow("-12 meno su vuota") << -12 << ""
                                           << "-" << true;
        QTest::newRow("-12 meno su spazi") << -12 << "  "
                                           << "-" << true;
        QTest::newRow("-12 meno dopo cifra") << -12 << "3"
                                             << "-" << false;
        QTest::newRow("-12 virgola") << -12 << "-3"
                                     << "," << true;
        QTest::newRow("-12 cifra") << -12 << "-"
                                   << "4" << true;
    }
    void filtraTasto() {
        QFETCH(int, modo);
        QFETCH(QString, testo);
        QFETCH(QString, tasto);
        QFETCH(bool, accettato);
        int16_t codice = int16_t(tasto[0].unicode());
        const int16_t prima = codice;
        FiltraTasto(testo, codice, int16_t(modo));
        QCOMPARE(codice, accettato ? prima : int16_t(0));
    }

    void percorsi_data() {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<QString>("senzaEstensione");
        QTest::addColumn<QString>("nome");
        QTest::newRow("windows") << "C:\\Dati\\Studio.gle"
                                 << "C:\\Dati\\Studio"
                                 << "Studio.gle";
        QTest::newRow("punto nella cartella") << "C:\\Cartella.vecchia\\Archivio"
                                              << "C:\\Cartella"
                                              << "Archivio";
        QTest::newRow("nome nudo") << "Archivio1.gle"
                                   << "Archivio1"
                                   << "Archivio1.gle";
        QTest::newRow("unix") << "/home/a/Frequenze2.fre"
                              << "/home/a/Frequenze2"
                              << "Frequenze2.fre";
        QTest::newRow("vuoto") << ""
                               << ""
                               << "";
    }
    void percorsi() {
        QFETCH(QString, percorso);
        QFETCH(QString, senzaEstensione);
        QFETCH(QString, nome);
        QCOMPARE(TogliEstensione(percorso), senzaEstensione);
        QCOMPARE(EstraiNomeFile(percorso), nome);
    }

    void esisteFile() {
        CartellaProva c;
        c.Scrivi("a.gle", "x");
        c.Scrivi(".nascosto", "x");
        QCOMPARE(EsisteFile(""), int16_t(0));
        QCOMPARE(EsisteFile(c.Percorso("a.gle")), int16_t(-1));
        QCOMPARE(EsisteFile(c.Percorso("manca.gle")), int16_t(0));
        QCOMPARE(EsisteFile(c.Percorso(".nascosto")), int16_t(0));
        QCOMPARE(EsisteFile(c.dir.path()), int16_t(0)); // a folder is not a file
    }

    void pausaFinisceAMezzanotte() {
        CartellaProva c;
        QList<double> orari{86398.0, 86399.0, 86399.9, 0.5, 1.0};
        int letture = 0;
        c.g.Orologio = [&] { return orari[qMin(letture++, int(orari.size() - 1))]; };
        Pausa(c.g, 4);
        QCOMPARE(letture, 4); // the start, two turns before midnight, then the clock went back
    }

    void pausaDopoISecondi() {
        CartellaProva c;
        double adesso = 100;
        int giri = 0;
        c.g.Orologio = [&] { return adesso; };
        Pausa(c.g, 4, [&] {
            ++giri;
            adesso += 1;
        });
        QCOMPARE(giri, 5); // 4 seconds have not "more than" passed until the fifth
    }

    void scomponiColore() {
        int16_t r, v, b;
        ScomponiColore(0x00C08040, r, v, b);
        QCOMPARE(QList<int>({r, v, b}), QList<int>({0x40, 0x80, 0xC0}));
    }

    void cp1252TuttiICodici() {
        QByteArray tutti(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            tutti[i] = char(i);
        const QString testo = DaCp1252(tutti);
        QCOMPARE(testo[0x80], QChar(0x20AC));
        QCOMPARE(testo[0xE8], QChar(u'è'));
        QCOMPARE(ACp1252(testo), tutti);
        QCOMPARE(ACp1252(QStringLiteral("€ → è")), QByteArray("\x80 ? \xE8"));
    }
};

QTEST_GUILESS_MAIN(TestUtilita)
#include "TestUtilita.moc"
