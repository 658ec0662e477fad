#include "app/Uscita.h"

#include "archives/Archivio.h"
#include "archives/ComandiArchivio.h"
#include "archives/FileArchivio.h"
#include "bank/Commenti.h"
#include "core/Config.h"
#include "core/Globali.h"
#include "core/Interazione.h"

bool EsciProgramma(Globali& g, Interazione& ui) {
    // With automatic saving the question is asked only when the save failed, so that the user
    // can still leave without saving.
    if (g.ArchivioSalvato == 0 && !(g.SalvaAut == -1 && SalvaArchivi(g, ui))) {
        const auto risposta =
            ui.Messaggio(QStringLiteral("Il file %1 è stato modificato.\n\n"
                                        "Salvare le modifiche apportate?")
                             .arg(NomeArchivio(g.ArchiviRecenti[1])),
                         Interazione::Icona::Esclamazione, Interazione::Pulsanti::SiNoAnnulla,
                         Interazione::Risposta::Si);
        if (risposta == Interazione::Risposta::Annulla)
            return true;
        // A failed save has been reported: staying keeps the archive for another attempt.
        if (risposta == Interazione::Risposta::Si && !SalvaArchivi(g, ui))
            return true;
    }
    CaricaSalvaConfig(1, g);
    SalvaCommenti(g, ui);
    return false;
}
