#pragma once

#include <cstdint>
#include <vector>

// Where the session window stands and which of its moving buttons are enabled: "<<&Indietro",
// "&Avanti >>", and the skip buttons "<<Errata prec." and "Errata succ.>>" over Errate.
struct Navigazione {
    int16_t NumDomande = 0;
    int16_t DomCorrente = 1;
    bool AvantiAbilitato = false;
    bool IndietroAbilitato = false;
    int16_t PosErrata = 0;
    bool PrecAbilitato = false;
    bool SuccAbilitato = false;

    // Position 1 of a session of N questions, "&Avanti >>" enabled when there is a second one.
    void Apri(int16_t N);

    void Avanti();
    void Indietro();

    // Position p, the session holding N questions now (it may have grown). Each button is enabled
    // exactly when there is a position on its side.
    void VaiA(int16_t p, int16_t N);

    // The skip buttons shown with the results: the next one enabled when there is a wrong answer.
    void MostraErrate(const std::vector<int16_t>& Errate);
    void ErrataPrecedente(const std::vector<int16_t>& Errate);
    void ErrataSuccessiva(const std::vector<int16_t>& Errate);

private:
    void SuErrata(const std::vector<int16_t>& Errate);
};
