#pragma once

class Interazione;
struct Globali;

// A generated bank of 40 questions per level ("Domanda k", answers "Risposta k.j" with j = 1
// the correct one), its pool and a session of l1 + l2 + l3 drawn from it with the state's seed.
void SorteggioProva(Globali& g, Interazione& ui, int l1, int l2, int l3);
