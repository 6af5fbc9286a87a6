// Runs the vornprint program in its batch mode.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kw::test {

struct BatchRun {
    int exitCode;
    QString errors;
};

inline BatchRun runBatch(const QStringList& args) {
    QProcess p;
    p.start(KW_VORNPRINT, QStringList{"--batch"} + args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace kw::test
