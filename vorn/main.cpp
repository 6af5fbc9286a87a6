// The host program: one main window around the task editor control.
//   vorn [--] [task.vnt]
//   vorn --register-control   registers the control that comes with the program, ends
//   vorn --help | --version
#include <cstdio>
#include <exception>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "i18n/Translations.h"
#include "platform/CommandLine.h"
#include "platform/GuardedApplication.h"
#include "platform/UserSettingsStore.h"
#include "vorn/ControlRegistration.h"
#include "vorn/ProcessLauncher.h"
#include "vorn/TaskEditControl.h"
#include "vorn/Unit1.h"

namespace {

// The program's folder, with its final separator.
std::string programFolder(const QString& program)
{
    return QFileInfo(program).absolutePath().toStdString() + "/";
}

// Without a window, so that builds and installs can run it.
int registerControl(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string library = vorn::controlLibraryIn(programFolder(QCoreApplication::applicationFilePath()));
    try {
        vorn::registerControlLibrary(library);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("Registered %s\n", library.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    kw::CommandLine line("vorn", "Kerfwise 2006: plans how stock boards are cut into parts.");
    const QCommandLineOption registerOption("register-control",
                                            "Registers the editor control that comes with the program and ends.");
    line.parser.addOption(registerOption);
    line.parser.addPositionalArgument("task", "A task file (.vnt) to open.", "[--] [task]");
    if (const auto status = line.readMain(argc, argv))
        return *status;
    const QStringList files = line.parser.positionalArguments();
    if (files.size() > 1)
        return line.fail("one task file at most");
    if (line.parser.isSet(registerOption))
        return registerControl(argc, argv);

    kw::GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName("kerfwise");
    QCoreApplication::setApplicationName("vorn");
    kw::useUserLanguage();

    const QString program = QCoreApplication::applicationFilePath();
    // Program folders are not writable once installed: new documents are kept
    // in the user's data folder until saved.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dataFolder);
    vorn::HostPaths paths;
    paths.programPath = program.toStdString();
    paths.scratchPath = QDir(dataFolder).filePath(QFileInfo(program).fileName() + ".vnt").toStdString();
    // The records of open files go with the user's session; without a
    // runtime folder windows do not see each other's files.
    if (const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); !runtime.isEmpty())
        paths.openFilesFolder = QDir(runtime).filePath("kerfwise-open").toStdString();
    // The installed plug-in list is read-only; the user's edits go to his
    // config folder.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    paths.userPluginListPath =
        QDir(config).filePath("kerfwise/" + QFileInfo(program).fileName() + ".plugins").toStdString();

    auto settings = kw::makeUserSettingsStore();
    vorn::ProcessLauncher launcher;
    std::unique_ptr<vorn::TForm1> form;
    try {
        vorn::ensureControlRegistered(*settings, vorn::controlLibraryIn(programFolder(program)));
        form = std::make_unique<vorn::TForm1>(
            *settings, [&](QWidget* parent) { return vorn::createTaskEdit(parent, *settings); }, launcher, paths);
        if (!files.isEmpty())
            form->openDocument(kw::CommandLine::localPath(QFileInfo(files.first()).absoluteFilePath()));
    } catch (const std::exception& e) {
        app.Boxes.message(nullptr, kw::ModalBoxes::Icon::Error, "Kerfwise 2006", QString::fromUtf8(e.what()));
        if (!form)
            return 1;
    }
    form->show();
    return app.exec();
}
