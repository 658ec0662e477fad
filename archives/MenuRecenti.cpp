#include "archives/MenuRecenti.h"

#include "core/Globali.h"
#include "core/Interazione.h"

void AggMenuRecenti(Interazione& ui, const std::array<QString, 6>& Elenco) {
    if (Elenco[1].isEmpty())
        return;
    ui.MostraSeparatoreRecenti();
    for (int i = 1; i < int(Elenco.size()); ++i) {
        if (Elenco[i].isEmpty())
            break;
        ui.MostraVoceRecente(i, QStringLiteral("&%1 %2").arg(QString::number(i), Elenco[i]));
    }
}

void InserisciRecente(Globali& g, const QString& Percorso) {
    // A path already in the list moves to the top: the list never names a file twice.
    int ultima = 5;
    for (int i = 1; i <= 5; ++i)
        if (g.ArchiviRecenti[i] == Percorso) {
            ultima = i;
            break;
        }
    for (int i = ultima; i >= 2; --i)
        g.ArchiviRecenti[i] = g.ArchiviRecenti[i - 1];
    g.ArchiviRecenti[1] = Percorso;
}
