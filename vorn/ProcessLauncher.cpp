#include "vorn/ProcessLauncher.h"

#include <QProcess>

namespace vorn {

bool ProcessLauncher::run(const std::string& program, const std::string& taskFile)
{
    if (program.empty())
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(QString::fromStdString(program), {QString::fromStdString(taskFile)});
    if (!process.waitForStarted(-1))
        return false;
    process.waitForFinished(-1);
    return true;
}

}  // namespace vorn
