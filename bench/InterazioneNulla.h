#pragma once

#include "core/Interazione.h"

// A user who is not there: every message gets its default button, nothing is shown.
class InterazioneNulla : public Interazione {
public:
    Risposta Messaggio(const QString&, Icona, Pulsanti, Risposta predefinita) override {
        return predefinita;
    }
    void AttesaApri(const QString&, const QString&, int) override {}
    void AttesaValore(int) override {}
    void AttesaChiudi() override {}
    void Beep() override {}
    void ImpostaTitolo(const QString&) override {}
    void MostraSeparatoreRecenti() override {}
    void MostraVoceRecente(int, const QString&) override {}
};
