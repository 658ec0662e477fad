#include "app/MDIPrincipale.h"

#include "app/Globali.h"
#include "app/InterazioneQt.h"
#include "app/Uscita.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>

MDIPrincipale::MDIPrincipale(Globali& g, Interazione* ui)
    : g_(g), uiPropria_(ui ? nullptr : std::make_unique<InterazioneQt>(this)),
      ui_(ui ? ui : uiPropria_.get()), area_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIPrincipale"));
    setWindowTitle(QStringLiteral("Velmira"));
    area_->setObjectName(QStringLiteral("pctSfondo"));
    setCentralWidget(area_);
    CreaMenuFile();
}

MDIPrincipale::~MDIPrincipale() = default;

void MDIPrincipale::CreaMenuFile() {
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    for (int i = 1; i <= 5; ++i) {
        mnuFileArchivio[i] = mnuFile->addAction(QStringLiteral("&%1").arg(i));
        mnuFileArchivio[i]->setObjectName(QStringLiteral("mnuFileArchivio(%1)").arg(i));
        mnuFileArchivio[i]->setVisible(false);
    }
    mnuFileSepArchivio = mnuFile->addSeparator();
    mnuFileSepArchivio->setObjectName(QStringLiteral("mnuFileSepArchivio"));
    mnuFileSepArchivio->setVisible(false);
    QAction* mnuFileEsci = mnuFile->addAction(QStringLiteral("&Esci"));
    mnuFileEsci->setObjectName(QStringLiteral("mnuFileEsci"));
    connect(mnuFileEsci, &QAction::triggered, this, &QWidget::close);
}

void MDIPrincipale::MostraSeparatoreRecenti() {
    mnuFileSepArchivio->setVisible(true);
}

void MDIPrincipale::MostraVoceRecente(int i, const QString& titolo) {
    mnuFileArchivio[i]->setText(titolo);
    mnuFileArchivio[i]->setVisible(true);
}

void MDIPrincipale::closeEvent(QCloseEvent* evento) {
    area_->closeAllSubWindows();
    if (!area_->subWindowList().isEmpty() || EsciProgramma(g_, *ui_)) {
        evento->ignore();
        return;
    }
    evento->accept();
    QCoreApplication::exit(0);
}
