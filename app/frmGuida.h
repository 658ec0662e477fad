#pragma once

#include <QWidget>

class Interazione;
class QTextBrowser;
struct Globali;

// The help window: shows the rich-text document FileGuida read-only; it can be scrolled, selected
// and copied, not edited. A document that is missing or cannot be read is reported on opening,
// and the window is not loaded.
class frmGuida : public QWidget {
    Q_OBJECT

public:
    frmGuida(const Globali& g, Interazione& ui);

    bool Caricato() const { return caricato_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    QTextBrowser* RichTextBox;
    bool caricato_ = false;
};

// Opens the help document NomeDoc (a file name in the program folder) without blocking the
// caller, in place of the one open: there is one help window at most. A window whose document
// was not loaded closes at once, so the user sees only the message.
void ApriGuida(Globali& g, Interazione& ui, const QString& NomeDoc);
