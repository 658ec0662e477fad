#include "CartellaProva.h"

#include <QFile>
#include <QLocale>

CartellaProva::CartellaProva() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    g.CartellaDati = dir.path();
    g.CartellaRisorse = dir.path();
    g.FileDomande = Percorso(QStringLiteral("Velmira.qst"));
    g.FileCommenti = Percorso(QStringLiteral("Velmira.cmm"));
    g.Casuale.seed(12345);
    g.CarattereBarraStato = Carattere{QStringLiteral("Liberation Sans"), 9};
}

void CartellaProva::Scrivi(const QString& nome, const QByteArray& contenuto) const {
    QFile f(Percorso(nome));
    f.open(QIODevice::WriteOnly);
    f.write(contenuto);
}

QByteArray CartellaProva::Leggi(const QString& nome) const {
    QFile f(Percorso(nome));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
