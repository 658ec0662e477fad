#include "app/frmInformazioniSu.h"

#include "core/Versione.h"
#include "ui/Copertina.h"
#include "ui/Twip.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

frmInformazioniSu::frmInformazioniSu(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmInformazioniSu"));
    setWindowTitle(QStringLiteral("Informazioni su Velmira"));
    setFixedSize(DaTwip(*this, 6360), DaTwip(*this, 4215));
    if (const QScreen* schermo = screen())
        move(schermo->availableGeometry().center() - rect().center());

    const QString times = QStringLiteral("Times New Roman");
    const QString arial = QStringLiteral("Arial");
    const AspettoEtichetta piccolo{arial, 8.25, false, false, Qt::white};
    TitoliCopertina(this);
    EtichettaCopertina(this, QStringLiteral("lblVersion"), TestoVersione(),
                       {times, 12, true, false, Qt::yellow}, QRect(4300, 1000, 1850, 350),
                       Qt::AlignRight | Qt::AlignTop);
    EtichettaCopertina(this, QStringLiteral("labProduttore(0)"),
                       QStringLiteral("Realizzato da ") + NomeAzienda(), piccolo,
                       QRect(4300, 1450, 1850, 450), Qt::AlignRight | Qt::AlignTop);
    EtichettaCopertina(this, QStringLiteral("labProduttore(2)"),
                       QStringLiteral("per la preparazione alla prova preselettiva"), piccolo,
                       QRect(4300, 1850, 1850, 450), Qt::AlignRight | Qt::AlignTop);
    EtichettaCopertina(this, QStringLiteral("lblCopyright"), NoteLegali(), piccolo,
                       QRect(300, 3000, 3900, 300));
    EtichettaCopertina(this, QStringLiteral("lblWarning"),
                       QStringLiteral("Attenzione:\nOpera protetta dal diritto d'autore.\n"
                                      "Vietata la copia non autorizzata."),
                       piccolo, QRect(300, 3300, 3900, 850));
    EtichettaCopertina(this, QStringLiteral("lblPlatform"), QStringLiteral("Per Windows 95/98"),
                       {arial, 8.25, false, false, Qt::yellow}, QRect(4300, 2300, 1850, 300))
        ->hide();

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(DaTwip(*this, 5000), DaTwip(*this, 3650), DaTwip(*this, 1150),
                    DaTwip(*this, 400));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}
