#include "ui/InterazioneQt.h"

#include "ui/FinestraPrincipale.h"
#include "ui/frmAttesa.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::StandardButton Pulsante(Interazione::Risposta r) {
    switch (r) {
    case Interazione::Risposta::Si:
        return QMessageBox::Yes;
    case Interazione::Risposta::No:
        return QMessageBox::No;
    case Interazione::Risposta::Annulla:
        return QMessageBox::Cancel;
    case Interazione::Risposta::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconaBox(Interazione::Icona i) {
    switch (i) {
    case Interazione::Icona::Informazione:
        return QMessageBox::Information;
    case Interazione::Icona::Esclamazione:
        return QMessageBox::Warning;
    case Interazione::Icona::Critico:
        return QMessageBox::Critical;
    case Interazione::Icona::Nessuna:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

InterazioneQt::InterazioneQt(FinestraPrincipale* principale) : principale_(principale) {}

InterazioneQt::~InterazioneQt() { delete attesa_; }

Interazione::Risposta InterazioneQt::Messaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                                               Risposta predefinita) {
    QMessageBox box(IconaBox(icona), QStringLiteral("Velmira"), testo, QMessageBox::NoButton,
                    QApplication::activeWindow());
    switch (pulsanti) {
    case Pulsanti::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Pulsanti::SiNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Pulsanti::SiNoAnnulla:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(Pulsante(predefinita));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Risposta::Si;
    case QMessageBox::No:
        return Risposta::No;
    case QMessageBox::Cancel:
        return Risposta::Annulla;
    default:
        // Closing a Yes/No/Cancel box with Esc or its close button cancels.
        return pulsanti == Pulsanti::Ok ? Risposta::Ok : Risposta::Annulla;
    }
}

void InterazioneQt::AttesaApri(const QString& titolo, const QString& clip, int massimo) {
    if (!attesa_)
        attesa_ = new frmAttesa(principale_);
    attesa_->Apri(titolo, clip, massimo);
}

void InterazioneQt::AttesaValore(int valore) {
    if (attesa_)
        attesa_->Valore(valore);
}

void InterazioneQt::AttesaChiudi() {
    if (attesa_)
        attesa_->Chiudi();
}

void InterazioneQt::Beep() { QApplication::beep(); }

void InterazioneQt::ImpostaTitolo(const QString& titolo) {
    if (principale_)
        principale_->setWindowTitle(titolo);
}

void InterazioneQt::MostraSeparatoreRecenti() {
    if (principale_)
        principale_->MostraSeparatoreRecenti();
}

void InterazioneQt::MostraVoceRecente(int i, const QString& titolo) {
    if (principale_)
        principale_->MostraVoceRecente(i, titolo);
}
