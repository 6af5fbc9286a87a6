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

// language: KERFWISE_LANG for the run, empty for the tests' own locale.
inline BatchRun runBatch(const QStringList& args, const QString& language = {}) {
    QProcess p;
    if (!language.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KERFWISE_LANG", language);
        p.setProcessEnvironment(environment);
    }
    p.start(KW_VORNPRINT, QStringList{"--batch"} + args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace kw::test
