#pragma once

#include <QString>
#include <array>

class Interazione;
struct Globali;

// Shows the separator and the entries "&1 path" .. "&5 path" of the recent archives, stopping at
// the first empty one; nothing when the list is empty. Entries are never hidden again.
void AggMenuRecenti(Interazione& ui, const std::array<QString, 6>& Elenco);

// Moves the recent list down one place (the fifth is dropped) and puts Percorso first. The same
// path may then appear twice.
void InserisciRecente(Globali& g, const QString& Percorso);
