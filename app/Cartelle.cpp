#include "app/Cartelle.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

const QString NomeBanca = QStringLiteral("Velmira.qst");

QString Condivisi(const QString& cartellaEseguibile) {
    return QDir::cleanPath(cartellaEseguibile + QStringLiteral("/../share/velmira"));
}

} // namespace

Cartelle ScegliCartelle(const QString& cartellaEseguibile, bool installato, bool scrivibile,
                        const QString& datiUtente, bool bancaUtente) {
    Cartelle c;
    c.Risorse = installato ? Condivisi(cartellaEseguibile) : cartellaEseguibile;
    // An installed program never writes beside its executable, even for root.
    c.Dati = !installato && scrivibile ? cartellaEseguibile : datiUtente;
    c.Banca = (c.Dati == datiUtente && bancaUtente ? c.Dati : c.Risorse) + u'/' + NomeBanca;
    return c;
}

Cartelle TrovaCartelle(const QString& cartellaEseguibile, const QString& datiUtente) {
    const bool installato = QFileInfo(Condivisi(cartellaEseguibile)).isDir();
    const bool scrivibile = !installato && CartellaScrivibile(cartellaEseguibile);
    const bool bancaUtente = QFileInfo::exists(datiUtente + u'/' + NomeBanca);
    const Cartelle c =
        ScegliCartelle(cartellaEseguibile, installato, scrivibile, datiUtente, bancaUtente);
    // Created on first use; a folder that cannot be made is reported by the first save.
    if (c.Dati == datiUtente)
        QDir().mkpath(c.Dati);
    return c;
}

bool CartellaScrivibile(const QString& cartella) {
    QTemporaryFile sonda(cartella + QStringLiteral("/.velmira-XXXXXX"));
    return sonda.open(); // removed when it goes out of scope
}
