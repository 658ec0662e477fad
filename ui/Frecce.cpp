#include "ui/Frecce.h"

#include <QToolButton>
#include <QVBoxLayout>

Frecce::Frecce(const QString& nome, QWidget* parent) : QWidget(parent) {
    setObjectName(nome);
    su_ = new QToolButton(this);
    su_->setObjectName(nome + QStringLiteral("Su"));
    su_->setArrowType(Qt::UpArrow);
    su_->setAccessibleName(QStringLiteral("Aumenta"));
    giu_ = new QToolButton(this);
    giu_->setObjectName(nome + QStringLiteral("Giu"));
    giu_->setArrowType(Qt::DownArrow);
    giu_->setAccessibleName(QStringLiteral("Diminuisci"));
    for (QToolButton* b : {su_, giu_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
    }
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(su_);
    colonna->addWidget(giu_);
    connect(su_, &QToolButton::clicked, this, [this] { Passo(1); });
    connect(giu_, &QToolButton::clicked, this, [this] { Passo(-1); });
}

void Frecce::NominaPer(const QString& casella) {
    su_->setAccessibleName(QStringLiteral("Aumenta: %1").arg(casella));
    giu_->setAccessibleName(QStringLiteral("Diminuisci: %1").arg(casella));
}

void Frecce::ImpostaMassimo(int massimo) {
    massimo_ = qMax(0, massimo);
    valore_ = qBound(0, valore_, massimo_);
}

void Frecce::ImpostaValore(int valore) { valore_ = qBound(0, valore, massimo_); }

void Frecce::Passo(int verso) {
    const int nuovo = qBound(0, valore_ + verso, massimo_);
    if (nuovo == valore_)
        return;
    valore_ = nuovo;
    emit Cambiato(valore_);
}
