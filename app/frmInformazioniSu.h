#pragma once

#include <QDialog>

// The about window: the splash picture with the program's name, version and producer.
class frmInformazioniSu : public QDialog {
    Q_OBJECT

public:
    explicit frmInformazioniSu(QWidget* parent = nullptr);
};
