#include "legacy/ui/PluginMain.h"

#include "platform/GuardedApplication.h"

#include <QCommandLineParser>
#include <QFile>
#include <QWidget>

#include <cstring>
#include <exception>
#include <iostream>

namespace legacy {

namespace {

// The batch mode and the help text need no display.
bool needsNoWindow(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--batch", "--help", "-h", "--help-all"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

// Sets up the parser and reads the command line; exits on --help and on
// unknown options.
void parse(QCommandLineParser& parser, const PluginProgram& program, const QCoreApplication& app)
{
    parser.setApplicationDescription(QString::fromUtf8(program.description));
    parser.addHelpOption();
    parser.addOption({"batch", QString("Convert %1 to %2 without a window.").arg(program.batchFrom, program.batchTo)});
    parser.addPositionalArgument("files", QString("The task file; with --batch, %1 and %2.")
                                              .arg(program.batchFrom, program.batchTo));
    parser.process(app);
}

std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

int runBatch(int argc, char** argv, const PluginProgram& program)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parse(parser, program, app);
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) {
        std::cerr << "usage: " << argv[0] << " --batch " << program.batchFrom << " " << program.batchTo << "\n";
        return 2;
    }
    try {
        program.batch(localPath(files[0]), localPath(files[1]));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunPlugin(int argc, char** argv, const PluginProgram& program)
{
    if (needsNoWindow(argc, argv))
        return runBatch(argc, argv, program);
    kw::GuardedApplication app(argc, argv);
    QCommandLineParser parser;
    parse(parser, program, app);
    const QStringList files = parser.positionalArguments();
    const auto window = program.window(files.value(0));
    window->show();
    return app.exec();
}

}  // namespace legacy
