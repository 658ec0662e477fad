#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

class Interazione;
struct Globali;

// The rules of the official-style test on the drawn session: one question in view at a time,
// shown only on request; an answer is first chosen, then confirmed as sure or doubtful; moving
// away from an unconfirmed choice asks to confirm it; the clock starts at the first display.
// The window only shows this state.
class ProvaUfficiale {
public:
    enum class Certezza { Nessuna, Sicura, Dubbia };

    struct Conteggi {
        int sicure = 0;
        int conDubbio = 0;
        int nonDate = 0;
    };

    // Opens the test: question 1 hidden, nothing confirmed (DomEstratte row 7 cleared), the clock
    // stopped at TempoEsame; SessioneConclusa = 0 and RisDaArchiviare = -1.
    explicit ProvaUfficiale(Globali& g);

    // The questions in the grid: the drawn session, at most 45.
    int NumDomande() const { return int(stato_.size()) - 1; }
    int16_t QuesitoCorrente() const { return quesito_; }
    int16_t RispScelta() const { return rispScelta_; }
    Certezza StatoConferma(int n) const { return stato_[size_t(n)]; }
    // The confirmed slot of question n (DomEstratte row 7), 0 when none.
    int16_t SlotConfermato(int n) const;
    // The bank position of the question in view.
    int16_t DomandaCorrente() const;

    // What the window shows.
    bool QuesitoVisibile() const { return visibile_; }
    bool PannelloScoperto() const { return pannelloScoperto_; }
    bool MarcaVisibile() const { return visibile_ && !pannelloScoperto_; }
    bool CertaAbilitata() const { return certa_; }
    bool DubbiaAbilitata() const { return dubbia_; }
    // The answer button that shows its chosen picture, 0 when all are plain.
    int16_t RispostaEvidenziata() const { return evidenziata_; }
    bool OrologioInMoto() const { return orologio_; }
    bool Conclusa() const { return conclusa_; }
    int32_t TempoResiduo() const { return tempoResiduo_; }
    int32_t TempoTrascorso() const { return tempoTrascorso_; }

    // comVisualizzaQuesito: shows the question in view and starts the clock.
    void Visualizza();
    // comRisposta(i): chooses slot i when the question is shown, withdrawing its confirmation;
    // while the question is hidden only the pictures go back to plain. Returns whether a choice
    // was made.
    bool Scegli(int i);
    // comCerta / comDubbia: confirms the chosen slot.
    void Conferma(Certezza tipo);
    // comAvanti (+1) / comIndietro (-1), going round at the ends. An unconfirmed choice is offered
    // for confirmation as sure first; nothing moves when the test ended meanwhile.
    void Sposta(int verso, Interazione& ui);
    // A click on place n of the grid: moves there as Sposta does, then shows the question.
    void Apri(int n, Interazione& ui);
    // The user's click on "Marca domanda".
    void Marca(bool marcata);
    // comStatistica: uncovers the status panel, or covers it again.
    void Statistica();

    // One second of the clock; true when the time has just run out (the clock then stops).
    bool Tick();
    // Time up: the warning, then the test is over.
    void TempoScaduto(Interazione& ui);
    // The test is over (time up or confirmed exit): SessioneConclusa = -1, RisDaArchiviare = 0.
    void Termina();

    Conteggi ContaStatoRisposte() const;
    // The questions whose answers stand confirmed as doubtful, in order.
    std::vector<int16_t> Dubbie() const;

    static QString TestoNumQuesito(int n);
    static QString TestoStatoRisposte(const QDateTime& quando);
    static QString TestoConferma(int n);

private:
    // Leaves the question in view for question n; false when the test ended meanwhile.
    bool Lascia(int n, Interazione& ui);
    void Registra(int16_t slot, Certezza tipo);
    void Ritira();

    Globali& g_;
    std::vector<Certezza> stato_; // 1..NumDomande
    int16_t quesito_ = 1;
    int16_t rispScelta_ = 0;
    int16_t evidenziata_ = 0;
    bool visibile_ = false;
    bool pannelloScoperto_ = false;
    bool certa_ = false;
    bool dubbia_ = false;
    bool orologio_ = false;
    bool conclusa_ = false;
    int32_t tempoResiduo_ = 0;
    int32_t tempoTrascorso_ = 0;
};

// The two warnings of the exit dialog: leaving takes two presses of "Esci" within one opening.
class UscitaProva {
public:
    QString Messaggio() const;
    // A press of "Esci": true on the second one.
    bool Esci();
    int16_t NumConferme() const { return numConferme_; }

private:
    int16_t numConferme_ = 0;
};
