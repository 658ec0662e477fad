#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The program's own SVG picture drawn at a size, stretched without keeping its proportions.
QPixmap PixmapSvg(const QString& risorsa, const QSize& dimensione, qreal scala);

// A label of the splash and about windows: transparent over the picture, placed in twips.
struct AspettoEtichetta {
    QString famiglia;
    qreal punti;
    bool grassetto;
    bool corsivo;
    QColor colore; // invalid: the palette's text colour
};
QLabel* EtichettaCopertina(QWidget* genitore, const QString& nome, const QString& testo,
                           const AspettoEtichetta& aspetto, const QRect& twip,
                           Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop);

// The splash picture in a label filling the window (Picture1), with the three titles the splash and
// the about window share: the maker, the program's name and the year.
void TitoliCopertina(QWidget* genitore);
