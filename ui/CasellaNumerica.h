#pragma once

#include "core/Globali.h"

#include <QLineEdit>

// A right-aligned box for whole numbers: digits and Backspace only (the program's key filter),
// the focus colour while it has the focus. Enter is not typed: it is reported by Invio. A key the
// filter discards is reported by Scartato, for the boxes that then move the focus on.
class CasellaNumerica : public QLineEdit {
    Q_OBJECT

public:
    CasellaNumerica(const Globali& g, const QString& nome, QWidget* parent);

    // The box's number: its leading digits, 0 when empty.
    int Valore() const;

signals:
    void Invio();
    void Scartato();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void Colora(bool fuoco);

    const Globali& g_;
};
