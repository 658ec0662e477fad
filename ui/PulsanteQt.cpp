#include "ui/PulsanteQt.h"

#include <QPushButton>

QPushButton* PulsanteNominato(QWidget* genitore, const QString& nome, const QString& testo) {
    auto* p = new QPushButton(testo, genitore);
    p->setObjectName(nome);
    if (testo == u"?" || testo == u"&?")
        p->setAccessibleName(QStringLiteral("Guida"));
    return p;
}
