#pragma once

#include <QImage>
#include <QMdiArea>
#include <QPixmap>

// The main window's work area with its background picture (pctSfondo): the plain
// application-workspace colour, or a picture stretched over the whole area without keeping its
// proportions.
class AreaSfondo : public QMdiArea {
    Q_OBJECT

public:
    explicit AreaSfondo(QWidget* parent = nullptr);

    void Tinta();
    // One of the program's own SVG pictures (a resource path).
    void Svg(const QString& risorsa);
    // A picture file of any format Qt reads; false, and the area unchanged, when it cannot be read.
    bool Immagine(const QString& file);
    // The session windows hide the picture while they are open.
    void MostraImmagine(bool mostra);

    bool HaImmagine() const { return !svg_.isEmpty() || !immagine_.isNull(); }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void Cambiata();

    QString svg_;
    QImage immagine_;
    bool mostra_ = true;
    QPixmap disegnata_; // the picture at the area's current size
};
