#include "core/Byte.h"
#include "formats/ClipAvi.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using Pixel = QList<uint32_t>;

Q_DECLARE_METATYPE(QList<Pixel>)

namespace {

constexpr uint32_t Nero = 0xFF000000, Rosso = 0xFFFF0000, Verde = 0xFF00FF00, Blu = 0xFF0000FF;

// A small AVI writer, independent of the program's tool, so the reader is checked against bytes
// laid out here by hand.
QByteArray Pezzo(const char* id, const QByteArray& dati) {
    QByteArray out(id, 4);
    AggiungiI32(out, int32_t(dati.size()));
    out += dati;
    if (dati.size() & 1)
        out.append('\0');
    return out;
}

QByteArray Lista(const char* tipo, const QByteArray& contenuto) {
    return Pezzo("LIST", QByteArray(tipo, 4) + contenuto);
}

// BITMAPINFOHEADER with a colour table of 0xRRGGBB values.
QByteArray Bitmap(int32_t w, int32_t h, int16_t bit, int32_t compressione,
                  const QList<uint32_t>& tavolozza) {
    QByteArray out;
    AggiungiI32(out, 40);
    AggiungiI32(out, w);
    AggiungiI32(out, h);
    AggiungiI16(out, 1);
    AggiungiI16(out, bit);
    AggiungiI32(out, compressione);
    for (const int32_t v : {0, 0, 0, int32_t(tavolozza.size()), 0})
        AggiungiI32(out, v);
    for (const uint32_t c : tavolozza)
        out.append(char(c)).append(char(c >> 8)).append(char(c >> 16)).append('\0');
    return out;
}

struct Opzioni {
    int32_t periodo = 125000;
    const char* tipoFlusso = "vids";
    int32_t scala = 1, velocita = 8;
};

QByteArray Avi(const QByteArray& strf, const QByteArray& movi, Opzioni o = {}) {
    QByteArray avih;
    for (const int32_t v : {o.periodo, 0, 0, 0, 2, 0, 1, 0, 4, 2, 0, 0, 0, 0})
        AggiungiI32(avih, v);
    QByteArray strh(o.tipoFlusso, 4);
    for (const int32_t v : {0, 0, 0, 0, o.scala, o.velocita, 0, 2, 0, -1, 0, 0, 0})
        AggiungiI32(strh, v);
    const QByteArray corpo =
        QByteArray("AVI ", 4) +
        Lista("hdrl",
              Pezzo("avih", avih) + Lista("strl", Pezzo("strh", strh) + Pezzo("strf", strf))) +
        Lista("movi", movi);
    QByteArray out("RIFF", 4);
    AggiungiI32(out, int32_t(corpo.size()));
    return out + corpo;
}

QByteArray B(std::initializer_list<int> byte) {
    QByteArray out;
    for (const int b : byte)
        out.append(char(b));
    return out;
}

const QList<uint32_t> Tavolozza{0x000000, 0xFF0000, 0x00FF00, 0x0000FF};

// 4 x 2, RLE8. Frame 1, bottom row: absolute run 2 3 1 (padded), then one pixel of 2; top row:
// four of 3. Frame 2: a delta to the top row's second pixel, two pixels of 1, end of bitmap.
QByteArray Rle8Buono() {
    const QByteArray f1 = B({0, 3, 2, 3, 1, 0, 1, 2, 0, 0, 4, 3, 0, 1});
    const QByteArray f2 = B({0, 2, 1, 1, 2, 1, 0, 1});
    return Avi(Bitmap(4, 2, 8, 1, Tavolozza), Pezzo("00dc", f1) + Pezzo("00dc", f2));
}

// 3 x 2, uncompressed 8-bit, rows bottom first and padded to four bytes.
QByteArray Indici8Buono() {
    const QByteArray f1 = B({1, 2, 3, 9, 0, 1, 2, 9});
    const QByteArray f2 = B({3, 3, 3, 9, 2, 2, 2, 9});
    return Avi(Bitmap(3, 2, 8, 0, Tavolozza), Pezzo("00db", f1) + Pezzo("00db", f2));
}

void ScriviI32(QByteArray& d, qsizetype pos, int32_t v) { qToLittleEndian(v, d.data() + pos); }

// Position of a field of the bitmap header of the clip's stream format.
qsizetype CampoStrf(const QByteArray& d, int campo) { return d.indexOf("strf") + 8 + campo; }

QByteArray Sostituito(QByteArray d, const char* da, const char* a) {
    return d.replace(QByteArray(da, 4), QByteArray(a, 4));
}

} // namespace

class TestClipAvi : public QObject {
    Q_OBJECT

private slots:
    void fotogrammi_data() {
        QTest::addColumn<QByteArray>("avi");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QList<Pixel>>("attesi");

        QTest::newRow("rle8 con delta")
            << Rle8Buono() << 4 << 2 << 125000
            << QList<Pixel>{{Blu, Blu, Blu, Blu, Verde, Blu, Rosso, Verde},
                            {Blu, Rosso, Rosso, Blu, Verde, Blu, Rosso, Verde}};
        QTest::newRow("8 bit non compresso")
            << Indici8Buono() << 3 << 2 << 125000
            << QList<Pixel>{{Nero, Rosso, Verde, Rosso, Verde, Blu},
                            {Verde, Verde, Verde, Blu, Blu, Blu}};

        // 24-bit, rows top first (negative height), B G R bytes, rows padded to eight bytes.
        QTest::newRow("24 bit dall'alto")
            << Avi(Bitmap(2, -2, 24, 0, {}), Pezzo("00db", B({0x30, 0x20, 0x10, 0xFF, 0, 0, 0, 0, 0,
                                                              0xFF, 0, 1, 2, 3, 0, 0})))
            << 2 << 2 << 125000 << QList<Pixel>{{0xFF102030, Blu, Verde, 0xFF030201}};

        // The frame period comes from the stream's rate when the main header gives none; frames
        // may sit in 'rec ' lists; an empty frame chunk repeats the previous frame.
        Opzioni senzaPeriodo;
        senzaPeriodo.periodo = 0;
        senzaPeriodo.velocita = 10;
        QTest::newRow("liste rec e fotogramma vuoto")
            << Avi(Bitmap(3, 2, 8, 0, Tavolozza),
                   Lista("rec ", Pezzo("00db", B({1, 2, 3, 9, 0, 1, 2, 9}))) + Pezzo("00db", {}),
                   senzaPeriodo)
            << 3 << 2 << 100000
            << QList<Pixel>{{Nero, Rosso, Verde, Rosso, Verde, Blu},
                            {Nero, Rosso, Verde, Rosso, Verde, Blu}};

        // Pixels the RLE data never reaches keep colour 0; runs longer than the row are cut at
        // its end and do not spill into the next row.
        QTest::newRow("rle8 corsa oltre la riga")
            << Avi(Bitmap(4, 2, 8, 1, Tavolozza), Pezzo("00dc", B({255, 1, 0, 0, 1, 3, 0, 1}))) << 4
            << 2 << 125000 << QList<Pixel>{{Blu, Nero, Nero, Nero, Rosso, Rosso, Rosso, Rosso}};
        QTest::newRow("rle8 delta oltre il fotogramma")
            << Avi(Bitmap(4, 2, 8, 1, Tavolozza),
                   Pezzo("00dc", B({0, 2, 0, 200, 4, 1, 0, 0, 4, 2})))
            << 4 << 2 << 125000 << QList<Pixel>{{Nero, Nero, Nero, Nero, Nero, Nero, Nero, Nero}};
        QTest::newRow("rle8 assoluto oltre i dati")
            << Avi(Bitmap(4, 2, 8, 1, Tavolozza), Pezzo("00dc", B({0, 4, 1, 2}))) << 4 << 2
            << 125000 << QList<Pixel>{{Nero, Nero, Nero, Nero, Rosso, Verde, Nero, Nero}};
    }
    void fotogrammi() {
        QFETCH(QByteArray, avi);
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(int, periodo);
        QFETCH(QList<Pixel>, attesi);

        const ClipAvi clip = ClipAvi::Leggi(avi);
        QVERIFY(clip.Valida());
        QCOMPARE(clip.Larghezza, larghezza);
        QCOMPARE(clip.Altezza, altezza);
        QCOMPARE(clip.PeriodoUs, periodo);
        QCOMPARE(clip.Fotogrammi.size(), attesi.size());
        for (qsizetype i = 0; i < attesi.size(); ++i) {
            const QByteArray& f = clip.Fotogrammi[i];
            QCOMPARE(f.size(), larghezza * altezza * 4);
            const Pixel letti(reinterpret_cast<const uint32_t*>(f.constData()),
                              reinterpret_cast<const uint32_t*>(f.constData()) +
                                  larghezza * altezza);
            QCOMPARE(letti, attesi[i]);
        }
    }

    // Damaged files give no clip, or the whole frames before the damage; never a crash or a hang.
    void danneggiati_data() {
        QTest::addColumn<QByteArray>("avi");
        QTest::addColumn<int>("fotogrammi");

        const QByteArray rle = Rle8Buono();
        const QByteArray indici = Indici8Buono();
        QTest::newRow("vuoto") << QByteArray() << 0;
        QTest::newRow("solo RIFF") << rle.left(4) << 0;
        QTest::newRow("non AVI") << Sostituito(rle, "AVI ", "WAVE") << 0;
        for (const qsizetype taglio : {8, 12, 20, 40, 100, 200})
            QTest::newRow(qPrintable(QStringLiteral("troncato a %1").arg(taglio)))
                << rle.left(taglio) << 0;
        QTest::newRow("tavolozza troncata") << rle.left(CampoStrf(rle, 40 + 6)) << 0;
        QTest::newRow("troncato prima di movi")
            << rle.left(rle.indexOf("LIST", rle.indexOf("strf"))) << 0;
        QTest::newRow("troncato nel primo fotogramma")
            << indici.left(indici.indexOf("00db") + 12) << 0;
        QTest::newRow("troncato nel secondo fotogramma") << indici.left(indici.size() - 2) << 1;
        QTest::newRow("senza movi") << Sostituito(rle, "movi", "mova") << 0;
        QTest::newRow("flusso audio") << Sostituito(rle, "vids", "auds") << 0;
        QTest::newRow("senza tavolozza")
            << Avi(Bitmap(4, 2, 8, 1, {}).left(40), Pezzo("00dc", B({0, 1}))) << 0;
        QTest::newRow("fotogramma corto")
            << Avi(Bitmap(3, 2, 8, 0, Tavolozza), Pezzo("00db", B({1, 2, 3}))) << 0;
        QTest::newRow("fotogrammi di un altro flusso") << Sostituito(rle, "00dc", "01dc") << 0;

        auto campo = [](QByteArray d, qsizetype pos, int32_t v) {
            ScriviI32(d, pos, v);
            return d;
        };
        QTest::newRow("larghezza zero") << campo(rle, CampoStrf(rle, 4), 0) << 0;
        QTest::newRow("larghezza enorme") << campo(rle, CampoStrf(rle, 4), 5000) << 0;
        QTest::newRow("larghezza negativa") << campo(rle, CampoStrf(rle, 4), -4) << 0;
        QTest::newRow("altezza enorme") << campo(rle, CampoStrf(rle, 8), -5000) << 0;
        QTest::newRow("altezza minima") << campo(rle, CampoStrf(rle, 8), INT32_MIN) << 0;
        QTest::newRow("intestazione lunga") << campo(rle, CampoStrf(rle, 0), 1000) << 0;
        QTest::newRow("troppi colori") << campo(rle, CampoStrf(rle, 32), 100000) << 0;
        QTest::newRow("RLE4") << campo(rle, CampoStrf(rle, 16), 2) << 0;
        QTest::newRow("16 bit") << campo(indici, CampoStrf(indici, 12), 0x00100001) << 0;
        QTest::newRow("RIFF lungo") << campo(rle, 4, -1) << 2;
        QTest::newRow("hdrl lungo") << campo(rle, 16, -1) << 0;
        QTest::newRow("movi lungo") << campo(rle, rle.indexOf("movi") - 4, -1) << 2;
        QTest::newRow("fotogramma lungo") << campo(rle, rle.indexOf("00dc") + 4, INT32_MAX) << 0;
        QTest::newRow("secondo fotogramma lungo")
            << campo(rle, rle.lastIndexOf("00dc") + 4, INT32_MAX) << 1;

        // Each frame of this clip would take the whole memory allowed: only the first is kept.
        QTest::newRow("troppa memoria")
            << Avi(Bitmap(LatoMassimoClip, LatoMassimoClip, 8, 1, Tavolozza),
                   Pezzo("00dc", B({0, 1})) + Pezzo("00dc", B({0, 1})) + Pezzo("00dc", B({0, 1})))
            << 1;
    }
    void danneggiati() {
        QFETCH(QByteArray, avi);
        QFETCH(int, fotogrammi);
        const ClipAvi clip = ClipAvi::Leggi(avi);
        QCOMPARE(clip.Fotogrammi.size(), fotogrammi);
        QCOMPARE(clip.Valida(), fotogrammi > 0);
        for (const QByteArray& f : clip.Fotogrammi)
            QCOMPARE(f.size(), qsizetype(clip.Larghezza) * clip.Altezza * 4);
    }

    void fileMancante() {
        QTemporaryDir dir;
        QVERIFY(!ClipAvi::LeggiFile(dir.filePath(QStringLiteral("findfile.avi"))).Valida());
        QVERIFY(!ClipAvi::LeggiFile(dir.path()).Valida());
    }

    // The clips the build ships: the tool's output reads back whole, one clip per encoding, each
    // moving, on the light background the dialog shows as its own.
    void clipGenerate_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("compressione");
        QTest::newRow("findfile") << "findfile" << 1;
        QTest::newRow("filecopy") << "filecopy" << 0;
    }
    void clipGenerate() {
        QFETCH(QString, tipo);
        QFETCH(int, compressione);
        QTemporaryDir dir;
        const QString percorso = dir.filePath(tipo + QStringLiteral(".avi"));
        QCOMPARE(QProcess::execute(QStringLiteral(VELMIRA_CLIP), {tipo, percorso}), 0);

        QFile file(percorso);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray dati = file.readAll();
        QCOMPARE(LeggiI32(dati.constData() + CampoStrf(dati, 16)), compressione);

        const ClipAvi clip = ClipAvi::Leggi(dati);
        QCOMPARE(clip.Fotogrammi.size(), 16);
        QCOMPARE(clip.Larghezza, 272);
        QCOMPARE(clip.Altezza, 60);
        QCOMPARE(clip.PeriodoUs, 125000);
        QCOMPARE(*reinterpret_cast<const uint32_t*>(clip.Fotogrammi[0].constData()), 0xFFF0F0F0u);
        for (qsizetype i = 1; i < clip.Fotogrammi.size(); ++i)
            QVERIFY2(clip.Fotogrammi[i] != clip.Fotogrammi[i - 1], qPrintable(QString::number(i)));
    }

    void strumentoRifiutaArgomenti() {
        QCOMPARE(QProcess::execute(QStringLiteral(VELMIRA_CLIP),
                                   {QStringLiteral("altro"), QStringLiteral("x.avi")}),
                 2);
    }
};

QTEST_GUILESS_MAIN(TestClipAvi)
#include "TestClipAvi.moc"
