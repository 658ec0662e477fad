#pragma once

class Dialoghi;
class Interazione;
class QWidget;
struct Globali;

// "Stampa domande": the print preview of the drawn session, titled "Stampa domande", from which
// the user prints on any printer or to a file.
void StampaDomande(const Globali& g, QWidget* genitore);

// "Esporta in PDF": the save dialog, then the session's printed form as a PDF file, replacing an
// old one only when complete. A failure is reported; cancelling the dialog does nothing.
void EsportaPdf(const Globali& g, Interazione& ui, Dialoghi& dialoghi);
