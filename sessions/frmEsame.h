#pragma once

#include "sessions/Navigazione.h"

#include <QWidget>
#include <array>
#include <cstdint>

class Interazione;
class MDIPrincipale;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
struct Globali;

// The session window, a child of the main window: the drawn session one question at a time, for
// practice, for the timed standard simulation, or for the review of an official-style simulation.
// Every control carries its name as object name ("comRisposta(1)", "txtVaiA", "Timer1", ...).
//
// Keys, while the focus is not in txtCommento or txtVaiA: 1 to 4 press the answer buttons,
// Page Down and Page Up "&Avanti >>" and "<<&Indietro", each only when its button is shown and
// enabled.
class frmEsame : public QWidget {
    Q_OBJECT

public:
    enum class Uso { Esercitazione, Simulazione, Revisione };

    // Opens on the drawn session. A review keeps the chosen answers: RevisioneUff must be set.
    frmEsame(Globali& g, MDIPrincipale& principale, Uso uso);

    // The results dialog opened: the skip buttons to the wrong answers show.
    void MostraSaltaErrate();

    // One second of the standard simulation's clock.
    void Timer1_Timer();

signals:
    // The session is to be scored and its results shown.
    void CalcolaRisultati();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaControlli();
    void CreaPannelloTasti();
    void Apri();
    void ApriEsercitazione();
    void ApriSimulazione();
    void ApriRevisione();

    int16_t NumDomande() const;
    void MostraDomanda(int16_t p, bool correzione);
    void Colora(int16_t scelta, int16_t esatta, bool correzione);
    void AggiornaPannelli();
    void AggiornaNavigazione();
    void Spostati();
    void AbilitaRisposte(bool si);
    void PosizionaRisposte();
    void ImpostaDimensione(float dimensione);
    bool Tasto(const QKeyEvent& tasto);
    bool FiltraVaiA(const QKeyEvent& tasto);
    void VaiACambiato();
    void ColoreTesto(QWidget* casella, bool fuoco);
    void CommentoCambiato();
    void SalvaCommento();
    bool Conferma();
    void Correzione(bool conRifNor);
    void SalvaAutomatico();

    void Risposta(int i);
    void Avanti();
    void Indietro();
    void VaiA();
    void VaiAVicinoInferiore();
    void VaiAViciniSuperiore();
    void VaiANumero(int numero);
    void ErrataPrecedente();
    void ErrataSuccessiva();
    void Marca(bool marcata);
    void Inizio();
    void Correggi();
    void CorrezioneTotale();
    void Fine();
    void TempoScaduto();
    void Esci();
    void Info();

    Globali& g_;
    MDIPrincipale& principale_;
    Interazione& ui_;
    const Uso uso_;

    Navigazione nav_;
    int16_t NumRisposte = 0;
    int32_t TempoResiduo = 0;
    int32_t TempoTrascorso = 0;
    bool RispAbilitate = true;
    bool Revisione = false;
    bool iniziata_ = false;   // a standard simulation after "&Inizio"
    bool chiusa_ = false;     // the closing was accepted once
    int domandaMostrata_ = 0; // bank position whose comment txtCommento holds

    QGroupBox* fraDom = nullptr;
    QPlainTextEdit* txtDom = nullptr;
    QGroupBox* fraRisp = nullptr;
    std::array<QPushButton*, 5> comRisposta{}; // 1..4
    std::array<QPlainTextEdit*, 5> txtRisp{};  // 1..4
    QFrame* fraTasti = nullptr;
    QPushButton* comVaiA = nullptr;
    QLineEdit* txtVaiA = nullptr;
    std::array<QPushButton*, 3> comAIRifGU{}; // 1..2
    QLabel* labtem = nullptr;
    QLabel* labTempo = nullptr;
    QProgressBar* prbTemp = nullptr;
    QPushButton* comIndietro = nullptr;
    QPushButton* comAvanti = nullptr;
    QPushButton* comCorreggi = nullptr;
    QPushButton* comCorrTot = nullptr;
    QPushButton* comInizio = nullptr;
    QPushButton* comFine = nullptr;
    QPushButton* comEsci = nullptr;
    QCheckBox* chkMarca = nullptr;
    QPushButton* comInfo = nullptr;
    QLabel* labRisp = nullptr;
    std::array<QPushButton*, 3> comSaltaErrata{}; // 1..2
    QGroupBox* frmCommento = nullptr;
    QPlainTextEdit* txtCommento = nullptr;
    QTimer* Timer1 = nullptr;
};
