#include "statistics/RotazioneCtrl.h"

#include <QMouseEvent>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>

namespace {
constexpr float GradiPerPixel = 0.4f;
}

void RotazioneCtrl::mousePressEvent(QMouseEvent* evento, const QPoint& posizione) {
    ruota_ = evento->modifiers().testFlag(Qt::ControlModifier);
    setPreviousInputPos(posizione);
}

void RotazioneCtrl::mouseMoveEvent(QMouseEvent* evento, const QPoint& posizione) {
    // Letting Ctrl go mid-drag stops the turn there.
    if (!ruota_ || !evento->modifiers().testFlag(Qt::ControlModifier) || !scene()) {
        ruota_ = false;
        return;
    }
    const QPoint delta = posizione - previousInputPos();
    Q3DCamera* camera = scene()->activeCamera();
    camera->setXRotation(camera->xRotation() + delta.x() * GradiPerPixel);
    camera->setYRotation(camera->yRotation() + delta.y() * GradiPerPixel);
    setPreviousInputPos(posizione);
}

void RotazioneCtrl::mouseReleaseEvent(QMouseEvent*, const QPoint&) { ruota_ = false; }
