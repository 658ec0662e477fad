#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A push button with its caption and the name the tests and the help find it by. The windows'
// "?" buttons open their help, and are read aloud so.
QPushButton* PulsanteNominato(QWidget* genitore, const QString& nome, const QString& testo);
