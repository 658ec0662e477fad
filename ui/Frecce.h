#pragma once

#include <QWidget>

class QToolButton;

// The up and down arrows beside a number box: a value from 0 to a maximum, one step per click.
// The box and the arrows are kept in step by their owner.
class Frecce : public QWidget {
    Q_OBJECT

public:
    Frecce(const QString& nome, QWidget* parent);

    // The arrows are read aloud with the name of the box they change.
    void NominaPer(const QString& casella);
    void ImpostaMassimo(int massimo);
    void ImpostaValore(int valore); // quietly: no signal
    int Valore() const { return valore_; }

signals:
    // The user clicked an arrow.
    void Cambiato(int valore);

private:
    void Passo(int verso);

    QToolButton* su_;
    QToolButton* giu_;
    int valore_ = 0;
    int massimo_ = 0;
};
