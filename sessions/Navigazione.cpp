#include "sessions/Navigazione.h"

#include <cstddef>

namespace {

int16_t Quante(const std::vector<int16_t>& Errate) { return Errate.empty() ? 0 : Errate[0]; }

} // namespace

void Navigazione::Apri(int16_t N) {
    NumDomande = N;
    DomCorrente = 1;
    AvantiAbilitato = N > 1;
    IndietroAbilitato = false;
    PosErrata = 0;
    PrecAbilitato = false;
    SuccAbilitato = false;
}

void Navigazione::Avanti() {
    ++DomCorrente;
    if (DomCorrente >= NumDomande) {
        DomCorrente = NumDomande;
        AvantiAbilitato = false;
    }
    if (NumDomande > 1)
        IndietroAbilitato = true;
}

void Navigazione::Indietro() {
    --DomCorrente;
    if (DomCorrente <= 1) {
        DomCorrente = 1;
        IndietroAbilitato = false;
    }
    if (NumDomande > 1)
        AvantiAbilitato = true;
}

void Navigazione::VaiA(int16_t p, int16_t N) {
    NumDomande = N;
    DomCorrente = p;
    AvantiAbilitato = p < N;
    IndietroAbilitato = p > 1;
}

void Navigazione::MostraErrate(const std::vector<int16_t>& Errate) {
    if (Quante(Errate) > 0)
        SuccAbilitato = true;
}

void Navigazione::ErrataPrecedente(const std::vector<int16_t>& Errate) {
    const int16_t e = Quante(Errate);
    --PosErrata;
    if (PosErrata <= 0) {
        PosErrata = 1;
        PrecAbilitato = false;
    }
    if (e > 0)
        SuccAbilitato = true;
    SuErrata(Errate);
}

void Navigazione::ErrataSuccessiva(const std::vector<int16_t>& Errate) {
    const int16_t e = Quante(Errate);
    ++PosErrata;
    if (PosErrata > e) {
        PosErrata = e;
        SuccAbilitato = false;
    }
    if (e > 0)
        PrecAbilitato = true;
    SuErrata(Errate);
}

void Navigazione::SuErrata(const std::vector<int16_t>& Errate) {
    // Without wrong answers there is nowhere to go; the buttons are disabled then.
    if (PosErrata < 1 || PosErrata > Quante(Errate) || PosErrata >= int(Errate.size()))
        return;
    DomCorrente = Errate[std::size_t(PosErrata)];
    AvantiAbilitato = DomCorrente < NumDomande;
    IndietroAbilitato = DomCorrente > 1;
}
