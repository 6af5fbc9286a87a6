#include "csv/ui/CsvCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstring>
#include <iostream>

#include "csv/ui/ExportForm.h"
#include "csv/ui/ImportForm.h"
#include "legacy/ui/PluginMain.h"
#include "platform/UserSettingsStore.h"

namespace csvui {

namespace {

// The batch mode, the help and the version need no display.
bool needsNoWindow(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--batch", "--help", "-h", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

int fail(const char* program, const std::string& message) {
    std::cerr << program << ": " << message << "\n";
    return 1;
}

void setUp(QCommandLineParser& parser, const char* name, const QString& description) {
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(KW_VERSION);
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
}

template <class Form>
int runWindow(int argc, char** argv, const char* name, const QString& description,
              const std::function<void(QCommandLineParser&)>& options) {
    legacy::Application app(argc, argv);
    QCommandLineParser parser;
    setUp(parser, name, description);
    options(parser);
    parser.addPositionalArgument("task", QCoreApplication::translate("csv", "The task file."));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 1) return fail(name, "usage: " + std::string(name) + " TASK.vnt");
    Form form(args[0], std::shared_ptr<kw::SettingsStore>(kw::makeUserSettingsStore()));
    form.show();
    return app.exec();
}

}  // namespace

int RunCsvIn(int argc, char** argv) {
    const QString description = QCoreApplication::translate(
        "csv", "Appends a parts or raws list from a CSV file to a Kerfwise task file.");
    const QCommandLineOption batch("batch", QCoreApplication::translate("csv", "Import IN.csv into TASK.vnt without a window."));
    const QCommandLineOption raws("raws", QCoreApplication::translate("csv", "The file is a raws list (default: parts)."));
    const auto options = [&](QCommandLineParser& parser) {
        parser.addOption(batch);
        parser.addOption(raws);
    };
    if (!needsNoWindow(argc, argv)) return runWindow<csvin::TForm1>(argc, argv, "csvin", description, options);

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    setUp(parser, "csvin", description);
    options(parser);
    parser.addPositionalArgument("files", QCoreApplication::translate("csv", "With --batch: IN.csv and TASK.vnt."));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) return fail("csvin", "usage: csvin --batch IN.csv TASK.vnt [--raws]");
    try {
        csv::ImportCsvFile(local(files[0]), local(files[1]),
                           parser.isSet(raws) ? csv::ListKind::Raws : csv::ListKind::Parts);
    } catch (const csv::CsvError& e) {
        return fail("csvin", "nothing imported from '" + local(files[0]) + "':\n" + e.what());
    } catch (const std::exception& e) {
        return fail("csvin", e.what());
    }
    return 0;
}

int RunCsvOut(int argc, char** argv) {
    const QString description =
        QCoreApplication::translate("csv", "Writes the parts list, the raws list or the cut list of a Kerfwise task file as CSV.");
    const QCommandLineOption batch("batch", QCoreApplication::translate("csv", "Write TASK.vnt's list into OUT.csv without a window."));
    const QCommandLineOption parts("parts", QCoreApplication::translate("csv", "Write the parts list (the default)."));
    const QCommandLineOption raws("raws", QCoreApplication::translate("csv", "Write the raws list."));
    const QCommandLineOption cuts("cuts", QCoreApplication::translate("csv", "Write the cut list with the saw cuts and offcuts."));
    const auto options = [&](QCommandLineParser& parser) {
        for (const auto* o : {&batch, &parts, &raws, &cuts}) parser.addOption(*o);
    };
    if (!needsNoWindow(argc, argv)) return runWindow<csvout::TForm1>(argc, argv, "csvout", description, options);

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    setUp(parser, "csvout", description);
    options(parser);
    parser.addPositionalArgument("files", QCoreApplication::translate("csv", "With --batch: TASK.vnt and OUT.csv."));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    const int chosen = int(parser.isSet(parts)) + int(parser.isSet(raws)) + int(parser.isSet(cuts));
    if (files.size() != 2 || chosen > 1)
        return fail("csvout", "usage: csvout --batch TASK.vnt OUT.csv [--parts|--raws|--cuts]");
    const csv::ExportKind kind = parser.isSet(raws)   ? csv::ExportKind::Raws
                                 : parser.isSet(cuts) ? csv::ExportKind::Cuts
                                                      : csv::ExportKind::Parts;
    try {
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(local(files[0]));
        const auto settings = kw::makeUserSettingsStore();
        csv::ExportCsvFile(local(files[0]), local(files[1]), kind, cutstats::ReadMinOffcut(*settings, *task));
    } catch (const std::exception& e) {
        return fail("csvout", e.what());
    }
    return 0;
}

}  // namespace csvui
