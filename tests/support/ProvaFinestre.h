#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

// Runs a test class that drives windows: offscreen unless the caller chose a platform, and with a
// runtime folder of its own when the environment has none, so that Qt does not complain.
template <typename Prova> int EseguiProvaFinestre(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    Prova prova;
    return QTest::qExec(&prova, argc, argv);
}
