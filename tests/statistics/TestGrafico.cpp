#include "statistics/Grafico.h"
#include "statistics/RotazioneCtrl.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtTest>

namespace {

constexpr uint32_t Rosso = 0x000000FF; // 0x00BBGGRR
constexpr uint32_t Blu = 0x00FF0000;
const QRgb RossoQt = qRgb(255, 0, 0);
const QRgb BluQt = qRgb(0, 0, 255);

// Three rows: blue stands at 4 in the first, red at 2 in the first and 4 in the last.
DatiGrafico Piccolo() {
    DatiGrafico d;
    d.Righe = {"1", "2", "3"};
    d.Serie = {{"Esatte", Blu, {4, 0, 0}}, {"Errate", Rosso, {2, 0, 4}}};
    return d;
}

QImage Disegna(Grafico& g) {
    QImage immagine(g.size(), QImage::Format_RGB32);
    g.render(&immagine);
    return immagine;
}

// The longest vertical run of the colour in each column from x0 to x1 (excluded), at its longest.
int Colonna(const QImage& im, QRgb colore, int x0, int x1) {
    int massimo = 0;
    for (int x = x0; x < x1; ++x) {
        int corsa = 0;
        for (int y = 0; y < im.height(); ++y) {
            corsa = im.pixel(x, y) == colore ? corsa + 1 : 0;
            massimo = std::max(massimo, corsa);
        }
    }
    return massimo;
}

// The topmost row holding the colour between x0 and x1, or the image height.
int Cima(const QImage& im, QRgb colore, int x0, int x1) {
    for (int y = 0; y < im.height(); ++y)
        for (int x = x0; x < x1; ++x)
            if (im.pixel(x, y) == colore)
                return y;
    return im.height();
}

} // namespace

class TestGrafico : public QObject {
    Q_OBJECT

private slots:
    // Bars stand in their row with their series' colour, heights in proportion to the values;
    // the legend's swatches are shorter than any bar measured here.
    void barre() {
        Grafico g;
        g.resize(600, 300);
        g.ImpostaDati(Piccolo());
        const QImage im = Disegna(g);
        const int terzo = im.width() / 3;
        const int blu = Colonna(im, BluQt, 0, terzo);
        const int rosso = Colonna(im, RossoQt, 0, terzo);
        QVERIFY2(blu > 150, qPrintable(QString::number(blu)));
        QVERIFY(std::abs(rosso * 2 - blu) <= 3);
        QVERIFY(Colonna(im, BluQt, terzo, 2 * terzo) == 0);
        QVERIFY(Colonna(im, RossoQt, terzo, 2 * terzo) == 0);
        QVERIFY(Colonna(im, BluQt, 2 * terzo, im.width()) == 0);
        QCOMPARE(Colonna(im, RossoQt, 2 * terzo, im.width()), blu);
    }

    // Four hundred rows in 600 pixels, bars thinner than a pixel: blue stands in the first half,
    // red at half its height in the second, nothing of either strays into the other half.
    void barreFitte() {
        DatiGrafico d;
        d.Serie = {{"Esatte", Blu, {}}, {"Errate", Rosso, {}}};
        for (int i = 0; i < 400; ++i) {
            d.Righe.append(QString::number(i + 1));
            d.Serie[0].Valori.append(i < 200 ? 4 : 0);
            d.Serie[1].Valori.append(i < 200 ? 0 : 2);
        }
        Grafico g;
        g.resize(600, 300);
        g.ImpostaDati(d);
        const QImage im = Disegna(g);
        const int meta = im.width() / 2;
        const int blu = Colonna(im, BluQt, 100, meta - 10);
        QVERIFY2(blu > 150, qPrintable(QString::number(blu)));
        QVERIFY(std::abs(Colonna(im, RossoQt, meta + 10, im.width() - 20) * 2 - blu) <= 3);
        QCOMPARE(Colonna(im, RossoQt, 100, meta - 10), 0);
        QCOMPARE(Colonna(im, BluQt, meta + 10, im.width()), 0);
        // A row is 1.4 pixels wide and its blue bar one pixel: most columns are blue, none lost.
        int colonneBlu = 0;
        for (int x = 100; x < meta - 10; ++x)
            colonneBlu += im.pixel(x, im.height() / 2) == BluQt;
        QVERIFY2(colonneBlu * 10 >= (meta - 110) * 6, qPrintable(QString::number(colonneBlu)));
    }

    // Red climbs to the top in the last row while blue lies on the zero line there.
    void linee() {
        Grafico g;
        g.resize(600, 300);
        g.ImpostaDati(Piccolo());
        g.ImpostaTipo(TipoGrafico::Linee);
        const QImage im = Disegna(g);
        const int meta = im.width() / 2;
        const int rosso = Cima(im, RossoQt, meta, im.width());
        const int blu = Cima(im, BluQt, meta, im.width());
        QVERIFY(blu < im.height());
        QVERIFY2(rosso + 150 < blu, qPrintable(QString("%1 %2").arg(rosso).arg(blu)));
    }

    // Each series totals 4: blue takes the right half from twelve o'clock, red the left half.
    void torta() {
        Grafico g;
        g.resize(600, 300);
        g.ImpostaDati(Piccolo());
        g.ImpostaTipo(TipoGrafico::Torta);
        const QImage im = Disegna(g);
        const int y = im.height() * 55 / 100;
        QCOMPARE(im.pixel(im.width() / 2 + 30, y), BluQt);
        QCOMPARE(im.pixel(im.width() / 2 - 30, y), RossoQt);
    }

    // A hundred rows in 600 pixels: the labels thin out, each one stands apart from the next.
    void etichetteSenzaSovrapposizioni() {
        DatiGrafico d;
        d.Serie = {{"Esatte", Blu, {}}};
        for (int i = 1; i <= 100; ++i) {
            d.Righe.append(QString::number(i));
            d.Serie[0].Valori.append(i);
        }
        Grafico g;
        g.resize(600, 300);
        g.ImpostaDati(d);
        const QImage im = Disegna(g);
        const int larghezza = g.fontMetrics().horizontalAdvance("100");
        const int alto = im.height() - g.fontMetrics().height() - 4;
        // Groups of columns holding text in the label band, under the blue bars.
        QList<int> gruppi;
        int corrente = 0;
        for (int x = 0; x < im.width(); ++x) {
            bool testo = false;
            for (int y = alto; y < im.height(); ++y)
                testo = testo || qGray(im.pixel(x, y)) < 128;
            if (testo) {
                ++corrente;
            } else if (corrente > 0) {
                gruppi.append(corrente);
                corrente = 0;
            }
        }
        QVERIFY2(gruppi.size() >= 5, qPrintable(QString::number(gruppi.size())));
        QVERIFY(gruppi.size() < 100);
        for (const int gruppo : gruppi)
            QVERIFY2(gruppo <= larghezza,
                     qPrintable(QString("%1 > %2").arg(gruppo).arg(larghezza)));
    }

    // No OpenGL on this platform: the 3-D types say why in one line and draw their 2-D form.
    void senzaOpenGL() {
        Grafico g;
        g.resize(600, 300);
        g.ImpostaDati(Piccolo());
        g.show();
        QVERIFY(g.MotivoSenza3D().isEmpty());
        g.ImpostaTipo(TipoGrafico::Barre3D);
        QCOMPARE(g.Tipo(), TipoGrafico::Barre3D);
        QVERIFY(!g.Mostra3D());
        QVERIFY(g.MotivoSenza3D().contains("OpenGL"));
        QLabel* riga = g.findChild<QLabel*>();
        QVERIFY(riga && riga->isVisible());
        QCOMPARE(riga->text(), g.MotivoSenza3D());
        const QImage im = Disegna(g);
        QVERIFY(Colonna(im, BluQt, 0, im.width() / 3) > 100);

        g.ImpostaTipo(TipoGrafico::Linee3D);
        QVERIFY(!g.Mostra3D());
        QVERIFY(Cima(Disegna(g), RossoQt, 300, 600) < 100);
    }

    // Back and forth through all types, with new data on the way, shown and painted each time.
    void cambiTipo() {
        Grafico g;
        g.resize(400, 200);
        g.show();
        const QList<TipoGrafico> tipi = {TipoGrafico::Barre, TipoGrafico::Barre3D,
                                         TipoGrafico::Linee, TipoGrafico::Linee3D,
                                         TipoGrafico::Torta};
        for (int giro = 0; giro < 3; ++giro) {
            for (const TipoGrafico t : tipi) {
                g.ImpostaTipo(t);
                if (giro == 1)
                    g.ImpostaDati(Piccolo());
                g.repaint();
                QApplication::processEvents();
                QCOMPARE(g.Tipo(), t);
            }
        }
        g.ImpostaTipo(TipoGrafico::Torta);
        QVERIFY(g.MotivoSenza3D().isEmpty());
        QVERIFY(!g.findChild<QLabel*>()->isVisible());
    }

    // A drag turns a 3-D chart only while Ctrl is held.
    void rotazioneSoloConCtrl() {
        Q3DScene scena;
        RotazioneCtrl mano;
        mano.setScene(&scena);
        Q3DCamera* camera = scena.activeCamera();
        const float x = camera->xRotation();
        const auto trascina = [&](Qt::KeyboardModifiers tasti) {
            const QPoint da(100, 100), a(160, 120);
            QMouseEvent premi(QEvent::MouseButtonPress, da, da, Qt::LeftButton, Qt::LeftButton,
                              tasti);
            QMouseEvent muovi(QEvent::MouseMove, a, a, Qt::NoButton, Qt::LeftButton, tasti);
            QMouseEvent rilascia(QEvent::MouseButtonRelease, a, a, Qt::LeftButton, Qt::NoButton,
                                 tasti);
            mano.mousePressEvent(&premi, da);
            mano.mouseMoveEvent(&muovi, a);
            mano.mouseReleaseEvent(&rilascia, a);
        };
        trascina(Qt::NoModifier);
        QCOMPARE(camera->xRotation(), x);
        trascina(Qt::ControlModifier);
        QVERIFY(camera->xRotation() != x);
    }
};

QTEST_MAIN(TestGrafico)
#include "TestGrafico.moc"
