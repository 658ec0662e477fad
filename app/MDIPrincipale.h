#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QMdiArea;
class Interazione;
struct Globali;

// The program's only top-level window: hosts the sessions and dialogs, carries the menus.
class MDIPrincipale : public QMainWindow {
    Q_OBJECT

public:
    // With ui null the window talks to the user through real message boxes and dialogs.
    explicit MDIPrincipale(Globali& g, Interazione* ui = nullptr);
    ~MDIPrincipale() override;

    Interazione& Ui() { return *ui_; }
    QMdiArea* Area() const { return area_; }

    void MostraSeparatoreRecenti();
    void MostraVoceRecente(int i, const QString& titolo);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CreaMenuFile();

    Globali& g_;
    std::unique_ptr<Interazione> uiPropria_;
    Interazione* ui_;
    QMdiArea* area_;
    std::array<QAction*, 6> mnuFileArchivio{}; // 1..5
    QAction* mnuFileSepArchivio = nullptr;
};
