#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A picture button of the official-style test: the picture uff/IMMAGINE.svg (none when empty),
// the hint as tooltip and accessible name. It never becomes the default button by taking the
// focus, so Enter and Space act only on what the test gives them.
QPushButton* PulsanteUfficiale(QWidget* genitore, const QString& nome, const QString& immagine,
                               const QString& suggerimento);
