#include "app/Sfondo.h"

#include "core/Interazione.h"
#include "core/Utilita.h"

ImmagineSfondo SfondoRichiesto(int16_t& TipoSfondo, QString& FileSfondo) {
    switch (TipoSfondo) {
    case 0:
        return ImmagineSfondo::Tinta;
    case 1:
        FileSfondo.clear();
        return ImmagineSfondo::Matite;
    case 2:
        FileSfondo.clear();
        return ImmagineSfondo::Nuvole;
    case -1:
        if (!FileSfondo.isEmpty() && EsisteFile(FileSfondo))
            return ImmagineSfondo::FileUtente;
        return ImmagineSfondo::Invariata;
    default:
        return ImmagineSfondo::Invariata;
    }
}

void SfondoNonDisponibile(int16_t& TipoSfondo, QString& FileSfondo, Interazione& ui) {
    ui.Messaggio(QStringLiteral("Non è possibile impostare l'immagine selezionata come sfondo!"),
                 Interazione::Icona::Esclamazione);
    TipoSfondo = 0;
    FileSfondo.clear();
}
