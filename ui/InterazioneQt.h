#pragma once

#include "core/Interazione.h"

#include <QPointer>

class FinestraPrincipale;
class frmAttesa;

// The user-interaction interface on real windows: message boxes, the wait dialog and the main
// window's caption and recent-archive menu.
class InterazioneQt : public Interazione {
public:
    explicit InterazioneQt(FinestraPrincipale* principale);
    ~InterazioneQt() override;

    Risposta Messaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                       Risposta predefinita) override;
    using Interazione::Messaggio;
    void AttesaApri(const QString& titolo, const QString& clip, int massimo) override;
    void AttesaValore(int valore) override;
    void AttesaChiudi() override;
    void Beep() override;
    void ImpostaTitolo(const QString& titolo) override;
    void MostraSeparatoreRecenti() override;
    void MostraVoceRecente(int i, const QString& titolo) override;

private:
    QPointer<FinestraPrincipale> principale_;
    frmAttesa* attesa_ = nullptr;
};
