#pragma once

#include "core/Interazione.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The scripted user: records every message and dialog, answers from a queue (OK, or the default
// button, when the queue is empty), and may do one thing while the next message is open.
class InterazioneFinta : public Interazione {
public:
    struct Messaggio_ {
        QString testo;
        Icona icona;
        Pulsanti pulsanti;
    };

    Risposta Messaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                       Risposta predefinita) override;
    using Interazione::Messaggio;
    void AttesaApri(const QString& titolo, const QString& clip, int massimo) override;
    void AttesaValore(int valore) override;
    void AttesaChiudi() override;
    void Beep() override { ++beep; }
    void ImpostaTitolo(const QString& t) override { titolo = t; }
    void MostraSeparatoreRecenti() override { separatoreRecenti = true; }
    void MostraVoceRecente(int i, const QString& t) override;

    QList<Messaggio_> messaggi;
    QList<Risposta> risposte;      // answers to the next messages, in order
    std::function<void()> durante; // run once, while the next message is open
    QStringList attese;            // captions of the wait dialogs opened
    int attesaAperta = 0;          // dialogs open now
    int attesaMassimo = 0;
    int attesaUltimoValore = 0;
    int beep = 0;
    QString titolo;
    bool separatoreRecenti = false;
    QStringList vociRecenti{QString(), QString(), QString(), QString(), QString(), QString()};
};
