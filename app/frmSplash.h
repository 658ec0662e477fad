#pragma once

#include <QWidget>

// The start-up window: the pencils picture with the program's name, shown while the settings load.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    frmSplash();
};
