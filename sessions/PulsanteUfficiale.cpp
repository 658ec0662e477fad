#include "sessions/PulsanteUfficiale.h"

#include <QIcon>
#include <QPushButton>

QPushButton* PulsanteUfficiale(QWidget* genitore, const QString& nome, const QString& immagine,
                               const QString& suggerimento) {
    auto* b = new QPushButton(genitore);
    b->setObjectName(nome);
    if (!immagine.isEmpty())
        b->setIcon(QIcon(QStringLiteral(":/uff/%1.svg").arg(immagine)));
    b->setToolTip(suggerimento);
    b->setAccessibleName(suggerimento);
    b->setAutoDefault(false);
    return b;
}
