#pragma once

class QWidget;

// Closes, as by Esc, every modal dialog open over finestra (a question, a confirmation), the
// topmost first; a dialog that refuses stays and stops the closing. Time up uses it: the test
// ends whatever the user is doing.
void ChiudiModali(const QWidget* finestra);
