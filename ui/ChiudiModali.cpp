#include "ui/ChiudiModali.h"

#include <QApplication>
#include <QDialog>

void ChiudiModali(const QWidget* finestra) {
    while (auto* sopra = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        if (sopra == finestra)
            break;
        sopra->reject();
        if (sopra->isVisible())
            break;
    }
}
