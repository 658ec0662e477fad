#pragma once

#include <QMainWindow>

class Interazione;
class QLabel;
class QMdiArea;

// What the windows below the main window need of it: its area for child windows, the status
// panels, the commands a session window disables, the help. The main window of the program
// implements it; the windows that use it never see more.
//
// - SessioneAperta(true) when a session window opens: the commands that would change the pool
//   are disabled, the font-size buttons 20 and 21 shown, the background and the start page
//   hidden; SessioneAperta(false), once the session is recorded, gives them back, hides the
//   five status panels, enables the official simulation by the session's size and shows the
//   study state again.
// - Pannello(1..5) or Pannello("Livello" / "RifGU" / "RifNor"): the status panels to fill, show
//   and hide.
// - DimCarattereCambiata(size): buttons 20 and 21 changed DimCarattere and the session font;
//   the session window gives its question, comment and four answer boxes this size.
class FinestraPrincipale : public QMainWindow {
    Q_OBJECT

public:
    using QMainWindow::QMainWindow;

    virtual Interazione& Ui() = 0;
    virtual QMdiArea* Area() const = 0;

    virtual void SessioneAperta(bool aperta) = 0;
    virtual QLabel* Pannello(int indice) const = 0;
    virtual QLabel* Pannello(const QString& chiave) const = 0;

    // The official simulation needs the whole session in its grid of 45 places: call whenever
    // NumDomande may have changed.
    virtual void AbilitaSimulazioneUfficiale() = 0;

    // Recent-archive menu: the separator below the entries, and entry i (1..5) with its caption.
    virtual void MostraSeparatoreRecenti() = 0;
    virtual void MostraVoceRecente(int i, const QString& titolo) = 0;

    // Closes the session window open, if any, asking what closing it asks; false when it stays.
    virtual bool ChiudiSessione() = 0;

    // Opens the help document NomeDoc of the program folder without blocking the caller.
    virtual void MostraGuida(const QString& NomeDoc) = 0;

signals:
    void DimCarattereCambiata(float dimensione);
};
