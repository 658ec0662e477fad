#pragma once

#include <QWidget>

// The start-up window: the program's picture with its name, shown while the settings load.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    frmSplash();
};
