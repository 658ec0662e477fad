#pragma once

class Interazione;
struct Globali;

// "Salva archivio": writes the study archive to ArchiviRecenti(1) and the frequency archive to
// FileFrequenze. The archive counts as saved only when both writes succeeded.
bool SalvaArchivi(Globali& g, Interazione& ui);
