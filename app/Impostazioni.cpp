#include "app/Impostazioni.h"

#include "archives/MenuRecenti.h"
#include "core/Config.h"
#include "core/Globali.h"

void InizializzaImpostazioni(Globali& g, Interazione& ui) {
    g.RisSessione.Azzera();
    g.RisArchivio.Azzera();
    g.DomTipArch.Azzera();
    g.IntervalloSel = {};
    g.RevisioneUff = 0;
    g.ColoreNeutro = 0x80000005;
    g.ColoreSelezionata = 0x0000FFFF;
    g.ColoreEsatta = 0x0000FF00;
    g.ColoreErrata = 0x000000FF;
    g.ColoreSfondoSimUff = float(g.ColoreSfondoPrincipale);
    g.ColoreTestoFocus = 0x000000FF;
    g.ColoreTestoNormale = 0x80000008;
    g.ColoreDisattivo = 0x8000000F;
    g.ColoreAttivo = 0x80000005;
    g.ConsideraEliminate = -1;
    g.FileCommenti = g.PercorsoFile(QStringLiteral("Velmira.cmm"));
    g.TotDomLiv = {};
    g.DispDomLiv = {};
    g.DallaAllaNum = {};
    g.DallaAllaFreq = {};
    g.ColoriFreq = {0,          0x0080FF80, 0x0000FF00, 0x00004000, 0x00FFFF80,
                    0x00FFFF00, 0x00C00000, 0x008080FF, 0x000000FF, 0x00000080,
                    0x0080FFFF, 0x0000FFFF, 0x000080FF};

    CaricaSalvaConfig(0, g);
    AggMenuRecenti(ui, g.ArchiviRecenti);

    g.NumDomande = int16_t(g.NumDomLiv[1] + g.NumDomLiv[2] + g.NumDomLiv[3]);
}
