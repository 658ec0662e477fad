#pragma once

#include <QString>

class QKeyEvent;
class QPushButton;
struct ControlliEsame;

// The keys of the session window while the focus is not in a box the user types in: 1 to 4 the
// answer buttons, Page Down and Right "&Avanti >>", Page Up and Left "<<&Indietro". Null for any
// other key or with a modifier held; the window presses the button only when it is shown and
// enabled.
QPushButton* PulsanteDelTasto(const QKeyEvent& tasto, const ControlliEsame& controlli);

// The key filter of txtVaiA on its current text: true when the key is to be discarded.
bool ScartaTastoVaiA(const QKeyEvent& tasto, const QString& testo);
