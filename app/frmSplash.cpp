#include "app/frmSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    const double twip = logicalDpiX() / 1440.0;
    setFixedSize(int(6360 * twip), int(4215 * twip));
    auto* nome = new QLabel(QStringLiteral("Velmira"), this);
    nome->setObjectName(QStringLiteral("lblProductName"));
    nome->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Times New Roman"), 32);
    font.setBold(true);
    nome->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nome);
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
}
