#pragma once

#include <QString>

class FinestraPrincipale;
class QWidget;

// F1 in the window opens its help document, the one its "?" button opens.
void TastoGuida(QWidget& finestra, FinestraPrincipale& principale, const QString& documento);
