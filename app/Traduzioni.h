#pragma once

class QObject;

// Qt's own texts in Italian (standard buttons, file dialogs), as every message of the program.
// Returns false when the translations are not installed; Qt's English texts then remain.
bool CaricaTraduzioniQt(QObject* proprietario);
