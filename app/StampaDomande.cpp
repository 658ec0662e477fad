#include "app/StampaDomande.h"

#include "bank/DocumentoDomande.h"
#include "bank/EsportaDomande.h"
#include "core/Globali.h"
#include "core/Interazione.h"
#include "core/SalvaFile.h"
#include "ui/Dialoghi.h"

#include <QDate>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>

void StampaDomande(const Globali& g, QWidget* genitore) {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(QStringLiteral("Domande della sessione"));
    // The printer's own margins are a few millimetres: the text needs a frame as on paper.
    stampante.setPageMargins(MarginiStampa, QPageLayout::Millimeter);
    QPrintPreviewDialog anteprima(&stampante, genitore);
    anteprima.setObjectName(QStringLiteral("frmStampaDomande"));
    anteprima.setWindowTitle(QStringLiteral("Stampa domande"));
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                     [&g](QPrinter* p) {
                         DocumentoDomande(g, QDate::currentDate(), p->pageLayout())->print(p);
                     });
    if (const QScreen* schermo = genitore ? genitore->screen() : QGuiApplication::primaryScreen())
        anteprima.resize(schermo->availableGeometry().size() * 0.8);
    anteprima.exec();
}

void EsportaPdf(const Globali& g, Interazione& ui, Dialoghi& dialoghi) {
    const QString file = dialoghi.SalvaConNome(
        QStringLiteral("Esporta in PDF"),
        QStringLiteral("Documento PDF (*.pdf)|*.pdf|tutti i file (*.*)|*.*"), 1, QString(), true);
    if (file.isEmpty())
        return;
    EsitoSalvataggio esito;
    {
        Attesa attesa(ui, QStringLiteral("Salvataggio in corso"),
                      g.PercorsoRisorsa(QStringLiteral("filecopy.avi")), 1);
        esito = SalvaFile(file, PdfDomande(g, QDate::currentDate()));
    }
    if (!esito.Riuscito)
        ui.Messaggio(EsportazioneFallita(esito.Motivo), Interazione::Icona::Esclamazione);
}
