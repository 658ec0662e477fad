#include "ui/TastoGuida.h"

#include "ui/FinestraPrincipale.h"

#include <QShortcut>

void TastoGuida(QWidget& finestra, FinestraPrincipale& principale, const QString& documento) {
    QObject::connect(new QShortcut(QKeySequence::HelpContents, &finestra), &QShortcut::activated,
                     &finestra, [&principale, documento] { principale.MostraGuida(documento); });
}
