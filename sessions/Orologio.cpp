#include "sessions/Orologio.h"

#include <QApplication>
#include <QLabel>

void ColoraOrologio(QLabel* orologio, AllarmeTempo grado) {
    const QColor colori[3] = {QApplication::palette().color(QPalette::WindowText),
                              QColor(200, 90, 0), QColor(200, 0, 0)};
    QPalette p = orologio->palette();
    p.setColor(QPalette::WindowText, colori[int(grado)]);
    orologio->setPalette(p);
}
