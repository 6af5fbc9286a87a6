/*
 * Runs one program to its end in a local event loop and reports the outcome as a ProgramRun.
 */
#include "vorn/ProcessLauncher.h"

#include <QEventLoop>
#include <QProcess>

namespace vorn {

ProgramRun ProcessLauncher::run(const std::string& program, const std::string& taskFile)
{
    if (program.empty())
        return {};
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        // Other errors need no quit here: a crash also emits finished, a failed start does not.
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process.start(QString::fromStdString(program), {QString::fromStdString(taskFile)});
    // A start that has already failed sent its quit before exec, which would then wait forever.
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process.error() == QProcess::FailedToStart)
        return {};
    if (process.exitStatus() == QProcess::CrashExit)
        return {ProgramRun::Crashed, 0};
    return {ProgramRun::Finished, process.exitCode()};
}

}  // namespace vorn
