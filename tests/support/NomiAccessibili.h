#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QHash>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

// The controls of a window that a screen reader could not tell apart: the widgets shown in it
// that take the focus or a click, whose accessible name is empty or the same as another one's
// (as when Qt falls back on the title of the frame around them), or that holds no letter nor
// digit (a "?" is not read as a word). The parts Qt builds inside a
// control (scroll bars, the text line of a spin box) are read through the control itself.
// Each as "objectName (class): name".
inline QStringList ControlliSenzaNome(const QWidget& finestra) {
    QList<QPair<QWidget*, QString>> controlli;
    QHash<QString, int> volte;
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        // The windows the window owns are checked on their own.
        if (w->window() != finestra.window() || !w->isVisibleTo(&finestra) ||
            qobject_cast<QScrollBar*>(w) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w))
            continue;
        const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        const QString nome = a ? a->text(QAccessible::Name).trimmed() : QString();
        controlli.append({w, nome});
        ++volte[nome];
    }
    QStringList senza;
    for (const auto& [w, nome] : controlli)
        if (!nome.contains(QRegularExpression(QStringLiteral("\\w"))) || volte.value(nome) > 1)
            senza << QStringLiteral("%1 (%2): %3")
                         .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                              nome);
    return senza;
}
