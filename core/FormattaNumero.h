#pragma once

#include <QString>

// Formats a number through a picture: a head of any text, a field of "#" with at most one ".",
// and a tail. The digits are right-aligned in the field after a sign position (blank or "-");
// digits that do not fit become "+" over the whole field.
QString FormattaNumero(const QString& Maschera, double Valore);

// A percentage as the Italian interface writes it, whatever the system's regional settings: one
// decimal after a comma and the sign right after, "12,5%".
QString Percentuale(double percento);
