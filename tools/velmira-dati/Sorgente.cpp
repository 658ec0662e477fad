#include "Sorgente.h"

#include "bank/CaricaDomande.h"
#include "bank/Codifica.h"
#include "core/Cp1252.h"
#include "core/Globali.h"

#include <QList>
#include <QStringList>

namespace {

const char* const Intestazione[8] = {
    "Velmira - banca delle domande",
    "Preselezione informatica: domande a risposta multipla",
    "Formato: otto righe di intestazione, poi sei righe per domanda",
    "Riga del record: numero, livello, riferimento normativo, codice",
    "Seguono il testo della domanda e le quattro risposte, la prima esatta",
    "Le righe di testo sono cifrate",
    "",
    "",
};

struct Riga {
    int numero;
    QString chiave;
    QString valore;
};

QString ErroreRiga(int riga, const QString& testo) {
    return QStringLiteral("Riga %1: %2").arg(riga).arg(testo);
}

// The first character without a Windows-1252 code, if any.
std::optional<QChar> CarattereSenzaCodice(const QString& testo) {
    for (const QChar c : testo)
        if (CodiceCp1252(c) < 0)
            return c;
    return std::nullopt;
}

class Compilatore {
public:
    explicit Compilatore(std::mt19937& casuale) : casuale_(casuale) {}

    QString Compila(const QList<Riga>& righe, QByteArray& banca) {
        for (const char* riga : Intestazione)
            banca += QByteArray(riga) + "\r\n";
        qsizetype i = 0;
        while (i < righe.size()) {
            QString errore = Blocco(righe, i, banca);
            if (!errore.isEmpty())
                return errore;
        }
        // The program keeps the first DomandeBanca questions: the rest would be lost unseen.
        if (domande_ > DomandeBanca)
            return QStringLiteral("La sorgente contiene %1 domande: il programma ne carica al "
                                  "massimo %2.")
                .arg(domande_)
                .arg(DomandeBanca);
        return {};
    }

    int Domande() const { return domande_; }

private:
    // One question starting at righe[i]; on return i points past it.
    QString Blocco(const QList<Riga>& righe, qsizetype& i, QByteArray& banca) {
        const int primaRiga = righe[i].numero;
        auto campo = [&](const char* chiave, QString& valore) -> QString {
            if (i >= righe.size() || righe[i].chiave != QLatin1String(chiave)) {
                const int dove = i < righe.size() ? righe[i].numero : righe.last().numero;
                return ErroreRiga(dove, QStringLiteral("atteso «%1:» nella domanda che inizia "
                                                       "alla riga %2.")
                                            .arg(QLatin1String(chiave))
                                            .arg(primaRiga));
            }
            valore = righe[i].valore;
            ++i;
            return {};
        };

        QString numero, livello, codice, rifNor = QStringLiteral("0"), domanda;
        QString errore = campo("numero", numero);
        if (!errore.isEmpty())
            return errore;
        const int rigaNumero = righe[i - 1].numero;
        bool ok = false;
        const int n = numero.toInt(&ok);
        if (!ok || n != domande_ + 1)
            return ErroreRiga(rigaNumero, QStringLiteral("numero %1 fuori sequenza: atteso %2.")
                                              .arg(numero)
                                              .arg(domande_ + 1));
        if (!(errore = campo("livello", livello)).isEmpty())
            return errore;
        const int l = livello.toInt(&ok);
        if (!ok || l < 0 || l > 3)
            return ErroreRiga(
                righe[i - 1].numero,
                QStringLiteral("livello %1 non ammesso: deve essere 0, 1, 2 o 3.").arg(livello));
        if (!(errore = campo("codice", codice)).isEmpty())
            return errore;
        if (codice.contains(u'"'))
            return ErroreRiga(righe[i - 1].numero,
                              QStringLiteral("il codice non può contenere virgolette."));
        if (i < righe.size() && righe[i].chiave == QLatin1String("rifnor")) {
            campo("rifnor", rifNor);
            const int r = rifNor.toInt(&ok);
            if (!ok || r < 0 || r > 32767)
                return ErroreRiga(
                    righe[i - 1].numero,
                    QStringLiteral("riferimento normativo %1 non valido.").arg(rifNor));
        }
        if (!(errore = campo("domanda", domanda)).isEmpty())
            return errore;

        QStringList testi{domanda};
        QList<int> numeriRiga{righe[i - 1].numero};
        while (i < righe.size() && righe[i].chiave == QLatin1String("risposta") &&
               testi.size() < 5) {
            testi << righe[i].valore;
            numeriRiga << righe[i].numero;
            ++i;
        }
        if (testi.size() < 5)
            return ErroreRiga(
                numeriRiga.last(),
                QStringLiteral("la domanda %1 ha %2 risposte su 4.").arg(n).arg(testi.size() - 1));

        for (qsizetype t = 0; t < testi.size(); ++t) {
            if (testi[t].isEmpty())
                return ErroreRiga(numeriRiga[t], QStringLiteral("testo vuoto."));
            if (const auto c = CarattereSenzaCodice(testi[t]))
                return ErroreRiga(numeriRiga[t],
                                  QStringLiteral("il carattere «%1» (U+%2) non esiste in "
                                                 "Windows-1252.")
                                      .arg(*c)
                                      .arg(c->unicode(), 4, 16, QChar(u'0')));
        }
        if (const auto c = CarattereSenzaCodice(codice))
            return ErroreRiga(rigaNumero + 2,
                              QStringLiteral("il carattere «%1» (U+%2) non esiste in "
                                             "Windows-1252.")
                                  .arg(*c)
                                  .arg(c->unicode(), 4, 16, QChar(u'0')));

        const bool tra = codice.contains(u',') || codice != codice.trimmed();
        const QString codiceScritto = tra ? u'"' + codice + u'"' : codice;
        banca += ACp1252(QStringLiteral("%1,%2,%3,%4")
                             .arg(n)
                             .arg(l)
                             .arg(rifNor.toInt())
                             .arg(codiceScritto)) +
                 "\r\n";
        for (const QString& testo : testi)
            banca += CodificaTesto(ACp1252(testo), ParBanca.Chiave, ParBanca.Salato, ParBanca.Passo,
                                   casuale_) +
                     "\r\n";
        domande_ = n;
        return {};
    }

    std::mt19937& casuale_;
    int domande_ = 0;
};

} // namespace

EsitoCompilazione CompilaSorgente(const QByteArray& sorgente, std::mt19937& casuale) {
    EsitoCompilazione esito;
    QList<Riga> righe;
    const QList<QByteArray> linee = sorgente.split('\n');
    for (qsizetype i = 0; i < linee.size(); ++i) {
        QByteArray linea = linee[i];
        if (linea.endsWith('\r'))
            linea.chop(1);
        const QString testo = QString::fromUtf8(linea);
        if (testo.trimmed().isEmpty() || testo.startsWith(u'#'))
            continue;
        const qsizetype dueP = testo.indexOf(u':');
        if (dueP < 0) {
            esito.Errore = ErroreRiga(int(i + 1), QStringLiteral("manca «chiave:» all'inizio."));
            return esito;
        }
        righe.append({int(i + 1), testo.left(dueP).trimmed(), testo.mid(dueP + 1).trimmed()});
    }

    Compilatore compilatore(casuale);
    QByteArray banca;
    esito.Errore = compilatore.Compila(righe, banca);
    if (esito.Errore.isEmpty()) {
        esito.Banca = banca;
        esito.Domande = compilatore.Domande();
    }
    return esito;
}

bool DecompilaBanca(const QByteArray& banca, QByteArray& sorgente, QString& errore) {
    Globali g;
    const LetturaBanca lettura = LeggiBanca(g, banca);
    if (lettura.Interrotta) {
        errore = QStringLiteral("Banca danneggiata: lette solamente %1 domande complete.")
                     .arg(lettura.Completi);
        return false;
    }
    QString testo;
    for (int n = 1; n <= qMin(lettura.Completi, int(g.TotDomande)); ++n) {
        const Domanda& d = g.Domande[n];
        testo += QStringLiteral("numero: %1\nlivello: %2\ncodice: %3\n")
                     .arg(d.Num)
                     .arg(d.Livello)
                     .arg(d.Codice);
        if (d.RifNor != 0)
            testo += QStringLiteral("rifnor: %1\n").arg(d.RifNor);
        testo += QStringLiteral("domanda: %1\n").arg(d.Testo);
        for (int j = 1; j <= 4; ++j)
            testo += QStringLiteral("risposta: %1\n").arg(d.Risp[j]);
        testo += u'\n';
    }
    sorgente = testo.toUtf8();
    return true;
}
