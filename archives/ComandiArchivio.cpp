#include "archives/ComandiArchivio.h"

#include "archives/Archivio.h"
#include "archives/Frequenze.h"
#include "core/Globali.h"

bool SalvaArchivi(Globali& g, Interazione& ui) {
    const bool studio = CaricaSalvaArchivio(g, ui, 1, g.TotDomande, g.ArchiviRecenti[1]);
    const bool frequenze = CaricaSalvaFrequenze(g, ui, 1, g.TotDomande, g.FileFrequenze);
    if (studio && frequenze)
        g.ArchivioSalvato = -1;
    return studio && frequenze;
}
