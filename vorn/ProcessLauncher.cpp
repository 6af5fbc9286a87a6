/*
 * Runs a program to its end in a local event loop, so the caller is blocked while the windows can
 * still repaint. Both public calls turn their arguments into Qt strings and meet in start, which
 * reports the ending as a ProgramRun. An empty program name comes back as NotStarted.
 */
#include "vorn/ProcessLauncher.h"

#include <QEventLoop>
#include <QProcess>

namespace vorn {

ProgramRun ProcessLauncher::run(const std::string& program, const std::string& taskFile)
{
    return start(program, {QString::fromStdString(taskFile)}, false);
}

ProgramRun ProcessLauncher::runWriter(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& a : arguments)
        list << QString::fromStdString(a);
    return start(program, list, true);
}

ProgramRun ProcessLauncher::start(const std::string& program, const QStringList& arguments, bool keepErrors)
{
    if (program.empty())
        return {};
    QProcess process;
    if (keepErrors)
        process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    else
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process.start(QString::fromStdString(program), arguments);
    // A failed start can be reported while start() is still running. A quit() sent before exec()
    // has no effect, so entering the loop then would wait forever.
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process.error() == QProcess::FailedToStart)
        return {};
    const std::string errors = keepErrors ? process.readAllStandardError().toStdString() : std::string();
    // Qt's exit code means something only after a normal exit, so a crash reports 0.
    if (process.exitStatus() == QProcess::CrashExit)
        return {ProgramRun::Crashed, 0, errors};
    return {ProgramRun::Finished, process.exitCode(), errors};
}

}  // namespace vorn
