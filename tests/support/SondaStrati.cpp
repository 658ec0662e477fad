#include <QtWidgets/QWidget>
QWidget* sonda() { return nullptr; }
