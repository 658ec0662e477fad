#pragma once

#include <QtDataVisualization/QAbstract3DInputHandler>

// The mouse of a 3-D chart: dragging with Ctrl held turns it; without Ctrl a drag does nothing,
// so a drag meant for the page around the chart never turns it by mistake.
class RotazioneCtrl : public QAbstract3DInputHandler {
    Q_OBJECT

public:
    explicit RotazioneCtrl(QObject* parent = nullptr) : QAbstract3DInputHandler(parent) {}

    void mousePressEvent(QMouseEvent* evento, const QPoint& posizione) override;
    void mouseMoveEvent(QMouseEvent* evento, const QPoint& posizione) override;
    void mouseReleaseEvent(QMouseEvent* evento, const QPoint& posizione) override;
    void wheelEvent(QWheelEvent*) override {}

private:
    bool ruota_ = false;
};
