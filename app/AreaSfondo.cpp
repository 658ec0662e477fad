#include "app/AreaSfondo.h"

#include "ui/Copertina.h"

#include <QImageReader>
#include <QPainter>

AreaSfondo::AreaSfondo(QWidget* parent) : QMdiArea(parent) {
    setObjectName(QStringLiteral("pctSfondo"));
}

void AreaSfondo::Tinta() {
    svg_.clear();
    immagine_ = QImage();
    Cambiata();
}

void AreaSfondo::Svg(const QString& risorsa) {
    svg_ = risorsa;
    immagine_ = QImage();
    Cambiata();
}

bool AreaSfondo::Immagine(const QString& file) {
    QImageReader lettore(file);
    lettore.setDecideFormatFromContent(true);
    QImage letta = lettore.read();
    if (letta.isNull())
        return false;
    svg_.clear();
    immagine_ = std::move(letta);
    Cambiata();
    return true;
}

void AreaSfondo::MostraImmagine(bool mostra) {
    mostra_ = mostra;
    viewport()->update();
}

void AreaSfondo::Cambiata() {
    disegnata_ = QPixmap();
    viewport()->update();
}

void AreaSfondo::paintEvent(QPaintEvent* evento) {
    QMdiArea::paintEvent(evento);
    if (!mostra_ || !HaImmagine())
        return;
    const qreal scala = viewport()->devicePixelRatioF();
    const QSize dimensione = viewport()->size() * scala;
    if (dimensione.isEmpty())
        return;
    // Drawing the picture again only when the area changes size keeps repaints cheap.
    if (disegnata_.size() != dimensione) {
        if (!svg_.isEmpty()) {
            disegnata_ = PixmapSvg(svg_, viewport()->size(), scala);
        } else {
            disegnata_ = QPixmap::fromImage(
                immagine_.scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            disegnata_.setDevicePixelRatio(scala);
        }
    }
    QPainter(viewport()).drawPixmap(0, 0, disegnata_);
}
