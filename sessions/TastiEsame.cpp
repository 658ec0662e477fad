#include "sessions/TastiEsame.h"

#include "core/FiltraTasto.h"
#include "sessions/ControlliEsame.h"

#include <QKeyEvent>

QPushButton* PulsanteDelTasto(const QKeyEvent& tasto, const ControlliEsame& controlli) {
    if (tasto.modifiers() & ~Qt::KeypadModifier)
        return nullptr;
    switch (tasto.key()) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
        return controlli.comRisposta[size_t(tasto.key() - Qt::Key_0)];
    case Qt::Key_PageDown:
    case Qt::Key_Right:
        return controlli.comAvanti;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        return controlli.comIndietro;
    default:
        return nullptr;
    }
}

bool ScartaTastoVaiA(const QKeyEvent& tasto, const QString& testo) {
    if (tasto.key() == Qt::Key_Tab || tasto.key() == Qt::Key_Backtab)
        return false;
    int16_t codice = 0;
    if (tasto.key() == Qt::Key_Backspace)
        codice = 8;
    else if (!tasto.text().isEmpty())
        codice = int16_t(tasto.text().at(0).unicode());
    else
        return false; // arrows, Home, End and the like move the cursor
    FiltraTasto(testo, codice, 11);
    return codice == 0;
}
