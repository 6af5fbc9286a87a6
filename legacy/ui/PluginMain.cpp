/*
 * Parses the command line once and then takes one of two routes. With --batch it calls the
 * program's conversion function directly and turns the outcome into an exit code, without creating
 * an application object. Otherwise it creates the application, builds the window and runs the
 * event loop. Both routes take the task file's lock before any conversion starts and hold it until
 * the work is over.
 */
#include "legacy/ui/PluginMain.h"

#include "i18n/Translations.h"
#include "platform/CommandLine.h"
#include "platform/FileLock.h"
#include "platform/GuardedApplication.h"

#include <QWidget>

#include <exception>
#include <iostream>
#include <optional>

namespace legacy {

int RunPlugin(int argc, char** argv, const PluginProgram& program)
{
    kw::CommandLine line(QString::fromUtf8(program.name), QString::fromUtf8(program.description));
    const QCommandLineOption batch("batch",
                                   QString("Convert %1 to %2 without a window.").arg(program.batchFrom, program.batchTo));
    line.parser.addOption(batch);
    line.parser.addPositionalArgument("files", QString("The task file; with --batch, %1 and %2.")
                                                   .arg(program.batchFrom, program.batchTo),
                                      QString("[--] TASK.vnt | --batch [--] %1 %2").arg(program.batchFrom, program.batchTo));
    if (const auto status = line.readMain(argc, argv))
        return *status;
    const QStringList files = line.parser.positionalArguments();
    // The task is the second batch file, as in "--batch IN.cut TASK.vnt", but the first one for
    // the window. value() gives an empty string for a missing argument, so this may come before
    // the count checks.
    const QString task = line.parser.isSet(batch) ? files.value(1) : files.value(0);

    if (line.parser.isSet(batch)) {
        if (files.size() != 2)
            return line.fail(QString("--batch takes two files, %1 and %2").arg(program.batchFrom, program.batchTo));
        try {
            // Declared outside the if so that the lock lasts through the conversion; leaving the
            // try block, also by an exception, releases it.
            std::optional<kw::FileLock> lock;
            if (program.rewritesTask)
                lock.emplace(kw::CommandLine::localPath(task));
            const std::string warning =
                program.batch(kw::CommandLine::localPath(files[0]), kw::CommandLine::localPath(files[1]));
            if (!warning.empty())
                std::cerr << warning << "\n";
        } catch (const std::exception& e) {
            std::cerr << e.what() << "\n";
            return 1;
        }
        return 0;
    }
    if (files.size() > 1)
        return line.fail("one task file at most");

    // Widgets and translations need the application object first. Being declared before the lock
    // and the window, it is also destroyed after them.
    kw::GuardedApplication app(argc, argv);
    kw::useUserLanguage();
    std::optional<kw::FileLock> lock;
    // Without a task argument there is nothing to lock, and the window still opens with an empty
    // path.
    if (program.rewritesTask && !task.isEmpty()) {
        try {
            lock.emplace(kw::CommandLine::localPath(task));
        } catch (const kw::FileLockError& e) {
            // The event loop is not running yet, so the error is shown from here, without a parent
            // window.
            app.Boxes.message(nullptr, kw::ModalBoxes::Icon::Error,
                              QCoreApplication::translate("kw::GuardedApplication", "Error"), kw::errorText(e));
            return 1;
        }
    }
    const auto window = program.window(task);
    window->show();
    return app.exec();
}

}  // namespace legacy
