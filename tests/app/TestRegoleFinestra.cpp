#include "CartellaProva.h"
#include "InterazioneFinta.h"
#include "app/DimensioneCarattere.h"
#include "app/Sfondo.h"
#include "sessions/SimulazioneUfficiale.h"

#include <QtTest>

// The rules behind the main window's background, font-size buttons and official simulation.
class TestRegoleFinestra : public QObject {
    Q_OBJECT

private slots:
    void sfondoRichiesto_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("file"); // "*" names a file that exists
        QTest::addColumn<int>("immagine");
        QTest::addColumn<int>("tipoDopo");
        QTest::addColumn<QString>("fileDopo");
        const auto I = [](ImmagineSfondo i) { return int(i); };
        QTest::newRow("tinta") << 0 << "x.bmp" << I(ImmagineSfondo::Tinta) << 0 << "x.bmp";
        QTest::newRow("matite") << 1 << "*" << I(ImmagineSfondo::Matite) << 1 << "";
        QTest::newRow("nuvole") << 2 << "*" << I(ImmagineSfondo::Nuvole) << 2 << "";
        QTest::newRow("file dell'utente")
            << -1 << "*" << I(ImmagineSfondo::FileUtente) << -1 << "*";
        QTest::newRow("file cancellato")
            << -1 << "manca.bmp" << I(ImmagineSfondo::Invariata) << -1 << "manca.bmp";
        QTest::newRow("nessun file") << -1 << "" << I(ImmagineSfondo::Invariata) << -1 << "";
        QTest::newRow("tipo sconosciuto") << 7 << "" << I(ImmagineSfondo::Invariata) << 7 << "";
    }
    void sfondoRichiesto() {
        QFETCH(int, tipo);
        QFETCH(QString, file);
        QFETCH(int, immagine);
        QFETCH(int, tipoDopo);
        QFETCH(QString, fileDopo);
        CartellaProva c;
        c.Scrivi("sfondo.bmp", "BM");
        const auto percorso = [&c](const QString& f) {
            if (f == u"*")
                return c.Percorso("sfondo.bmp");
            return f.isEmpty() ? f : c.Percorso(f);
        };
        int16_t TipoSfondo = int16_t(tipo);
        QString FileSfondo = percorso(file);
        QCOMPARE(int(SfondoRichiesto(TipoSfondo, FileSfondo)), immagine);
        QCOMPARE(TipoSfondo, int16_t(tipoDopo));
        QCOMPARE(FileSfondo, percorso(fileDopo));
    }

    void sfondoNonDisponibile() {
        InterazioneFinta ui;
        int16_t TipoSfondo = -1;
        QString FileSfondo = QStringLiteral("testo.txt");
        SfondoNonDisponibile(TipoSfondo, FileSfondo, ui);
        QCOMPARE(TipoSfondo, int16_t(0));
        QVERIFY(FileSfondo.isEmpty());
        QCOMPARE(ui.messaggi.size(), 1);
        QCOMPARE(ui.messaggi[0].testo,
                 QString("Non è possibile impostare l'immagine selezionata come sfondo!"));
        QCOMPARE(ui.messaggi[0].icona, Interazione::Icona::Esclamazione);
        QCOMPARE(ui.messaggi[0].pulsanti, Interazione::Pulsanti::Ok);
    }

    void dimensioneCarattere_data() {
        QTest::addColumn<float>("prima");
        QTest::addColumn<bool>("aumenta");
        QTest::addColumn<float>("dopo");
        QTest::newRow("su") << 10.0f << true << 11.0f;
        QTest::newRow("su da mezzo punto") << 8.5f << true << 9.5f;
        QTest::newRow("su fino a 72") << 71.0f << true << 72.0f;
        QTest::newRow("72 resta 72") << 72.0f << true << 72.0f;
        QTest::newRow("71,5 resta 71,5") << 71.5f << true << 71.5f;
        QTest::newRow("giu") << 10.0f << false << 9.0f;
        QTest::newRow("giu fino a 6") << 7.0f << false << 6.0f;
        QTest::newRow("6 resta 6") << 6.0f << false << 6.0f;
        QTest::newRow("6,5 resta 6,5") << 6.5f << false << 6.5f;
        QTest::newRow("da 4 sale") << 4.0f << true << 5.0f;
        QTest::newRow("da 4 non scende") << 4.0f << false << 4.0f;
    }
    void dimensioneCarattere() {
        QFETCH(float, prima);
        QFETCH(bool, aumenta);
        QFETCH(float, dopo);
        Globali g;
        g.DimCarattere = prima;
        g.CarattereSessione = Carattere{QStringLiteral("Arial"), prima, true};
        if (aumenta)
            AumentaDimCarattere(g);
        else
            DiminuisciDimCarattere(g);
        QCOMPARE(g.DimCarattere, dopo);
        QCOMPARE(g.CarattereSessione.Dimensione, dopo);
        QCOMPARE(g.CarattereSessione.Nome, QString("Arial"));
        QVERIFY(g.CarattereSessione.Grassetto);
    }

    void simulazioneUfficiale() {
        Globali g;
        g.NumDomande = 45;
        QVERIFY(SimulazioneUfficialeAmmessa(g));
        g.NumDomande = 46;
        QVERIFY(!SimulazioneUfficialeAmmessa(g));
    }
};

QTEST_GUILESS_MAIN(TestRegoleFinestra)
#include "TestRegoleFinestra.moc"
