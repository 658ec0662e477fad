#pragma once

#include <QString>
#include <array>

class Interazione;
struct Globali;

// Shows the separator and the entries "&1 path" .. "&5 path" of the recent archives, stopping at
// the first empty one; nothing when the list is empty. Entries are never hidden again.
void AggMenuRecenti(Interazione& ui, const std::array<QString, 6>& Elenco);

// Puts Percorso first: a path already in the list moves to the top, any other pushes the list down
// one place (the fifth is dropped).
void InserisciRecente(Globali& g, const QString& Percorso);
