#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class FinestraPrincipale;
class Interazione;
class QCheckBox;
class QLabel;
struct Globali;

// The results of the session just scored: counts by level and outcome, the score, and which
// outcomes closing the session records. OK adds the counts to the archive totals, once per
// session; afterwards the dialog comes back in its short form, without the choice of outcomes.
// Closing it otherwise archives nothing.
class frmRisultati : public QDialog {
    Q_OBJECT

public:
    // TempoImpiegato: the seconds a timed session took, negative for a session without clock.
    frmRisultati(Globali& g, FinestraPrincipale& principale, int32_t TempoImpiegato = -1);

private:
    void Ok();

    Globali& g_;
    FinestraPrincipale& principale_;
    Interazione& ui_;
    std::array<QLabel*, 15> labRis{};       // 1..14
    std::array<QCheckBox*, 4> chkTipArch{}; // 1..3
};
