#include "InterazioneFinta.h"

#include <utility>

Interazione::Risposta InterazioneFinta::Messaggio(const QString& testo, Icona icona,
                                                  Pulsanti pulsanti, Risposta predefinita) {
    if (auto f = std::exchange(durante, nullptr))
        f();
    messaggi.append({testo, icona, pulsanti});
    if (!risposte.isEmpty())
        return risposte.takeFirst();
    return pulsanti == Pulsanti::Ok ? Risposta::Ok : predefinita;
}

void InterazioneFinta::AttesaApri(const QString& titolo_, const QString&, int massimo) {
    attese.append(titolo_);
    ++attesaAperta;
    attesaMassimo = massimo;
    attesaUltimoValore = 0;
}

void InterazioneFinta::AttesaValore(int valore) { attesaUltimoValore = valore; }

void InterazioneFinta::AttesaChiudi() { --attesaAperta; }

void InterazioneFinta::MostraVoceRecente(int i, const QString& t) { vociRecenti[i] = t; }
