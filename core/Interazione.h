#pragma once

#include <QString>

// Everything the logic needs from the user and from the main window. The windows layer implements
// it with message boxes, the wait dialog and the main window; the tests with a scripted double.
class Interazione {
public:
    enum class Icona { Nessuna, Informazione, Esclamazione, Critico };
    enum class Pulsanti { Ok, SiNo, SiNoAnnulla };
    enum class Risposta { Ok, Si, No, Annulla };

    virtual ~Interazione() = default;

    // A modal message box titled with the program's name; returns the button pressed.
    virtual Risposta Messaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                               Risposta predefinita) = 0;
    Risposta Messaggio(const QString& testo, Icona icona) {
        return Messaggio(testo, icona, Pulsanti::Ok, Risposta::Ok);
    }

    // The wait dialog: shown without blocking, it plays the clip in a loop and shows progress
    // from 0 to massimo; the user cannot act on the program while it is open.
    virtual void AttesaApri(const QString& titolo, const QString& clip, int massimo) = 0;
    virtual void AttesaValore(int valore) = 0;
    virtual void AttesaChiudi() = 0;

    virtual void Beep() = 0;
    virtual void ImpostaTitolo(const QString& titolo) = 0;

    // Recent-archive menu: the separator below the entries, and entry i (1..5) with its caption.
    virtual void MostraSeparatoreRecenti() = 0;
    virtual void MostraVoceRecente(int i, const QString& titolo) = 0;
};

// Opens the wait dialog on construction and closes it when it goes out of scope, so that an early
// return or an error never leaves it on screen.
class Attesa {
public:
    Attesa(Interazione& ui, const QString& titolo, const QString& clip, int massimo) : ui_(ui) {
        ui_.AttesaApri(titolo, clip, massimo);
    }
    ~Attesa() { ui_.AttesaChiudi(); }
    void Valore(int v) { ui_.AttesaValore(v); }
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

private:
    Interazione& ui_;
};
