// The host program: one main window around the task editor control.
//   vorn [task.vnt]
//   vorn --register-control   registers the control beside the program, ends
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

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
    if (argc == 2 && std::strcmp(argv[1], "--register-control") == 0)
        return registerControl(argc, argv);

    kw::GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName("kerfwise");
    QCoreApplication::setApplicationName("vorn");
    QGuiApplication::setApplicationDisplayName("Kerfwise 2006");

    QCommandLineParser parser;
    parser.setApplicationDescription("Kerfwise 2006: plans how stock boards are cut into parts.");
    parser.addHelpOption();
    parser.addPositionalArgument("task", "A task file (.vnt) to open.", "[task]");
    parser.process(app);

    const QString program = QCoreApplication::applicationFilePath();
    // Program folders are not writable once installed: new documents are kept
    // in the user's data folder until saved.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dataFolder);
    const vorn::HostPaths paths{program.toStdString(),
                                QDir(dataFolder).filePath(QFileInfo(program).fileName() + ".vnt").toStdString()};

    auto settings = kw::makeUserSettingsStore();
    vorn::ProcessLauncher launcher;
    std::unique_ptr<vorn::TForm1> form;
    try {
        vorn::ensureControlRegistered(*settings, vorn::controlLibraryIn(programFolder(program)));
        form = std::make_unique<vorn::TForm1>(
            *settings, [&](QWidget* parent) { return vorn::createTaskEdit(parent, *settings); }, launcher, paths);
        if (!parser.positionalArguments().isEmpty())
            form->openDocument(QFileInfo(parser.positionalArguments().first()).absoluteFilePath().toStdString());
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Kerfwise 2006", QString::fromUtf8(e.what()));
        if (!form)
            return 1;
    }
    form->show();
    return app.exec();
}
