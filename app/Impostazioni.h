#pragma once

class Interazione;
struct Globali;

// Built-in values of the globals, then the settings file, the recent-archive menu and the
// session size. The windows layer sets CartellaDati, CartellaRisorse, FileDomande,
// CarattereBarraStato and ColoreSfondoPrincipale first.
void InizializzaImpostazioni(Globali& g, Interazione& ui);
