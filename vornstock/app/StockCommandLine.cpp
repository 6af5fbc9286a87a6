/*
 * Parses the command line and then runs either one batch command on the stock library or the
 * window. A batch run opens the library once, hands it to the library functions together with the
 * task or CSV file, and prints what they report to stdout. Failures inside a command travel as
 * exceptions up to RunStock, which writes the reason to stderr and turns it into exit status 1.
 * The application object is created only after the arguments are read, because its kind depends on
 * the mode.
 */
#include "vornstock/app/StockCommandLine.h"

#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <iostream>

#include "i18n/Translations.h"
#include "platform/AtomicFile.h"
#include "platform/CommandLine.h"
#include "platform/FileRead.h"
#include "platform/GuardedApplication.h"
#include "platform/UserSettingsStore.h"
#include "vornstock/StockCsv.h"
#include "vornstock/StockText.h"
#include "vornstock/app/RemnantLabels.h"
#include "vornstock/app/Unit1.h"

namespace vornstock {

namespace {

using kw::CommandLine;

// Returns the exit status, so that a caller can report and leave in one statement.
int fail(const std::string& message) {
    std::cerr << "vornstock: " << message << "\n";
    return 1;
}

void print(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) std::cout << l << "\n";
}

// Gives fill and take the same starting point. Refresh has to follow the load, as it works on the
// content the task holds at that moment.
std::shared_ptr<kw::ITask> loadTask(const std::string& path) {
    auto task = kw::CoTask::Create();
    task->LoadFromFile(path);
    task->Refresh();
    return task;
}

// One batch command on the library; throws with the reason.
int runBatch(const std::string& libraryPath, const QStringList& args, const QString& labels) {
    const QString command = args.value(0);
    // The count leaves out the command itself: "fill a.vnt" has two arguments and passes needs(1),
    // while "fill" alone throws "fill takes 1 file".
    const auto needs = [&](int count) {
        if (args.size() != count + 1)
            throw std::runtime_error(command.toStdString() + " takes " + std::to_string(count) + " file" +
                                     (count == 1 ? "" : "s"));
    };
    // Tested before the library is opened, so a misplaced option ends the run without touching the
    // library. An option that was not given arrives here as an empty string.
    if (!labels.isEmpty() && command != "take") throw std::runtime_error("--labels goes with take only");
    StockLibrary library(libraryPath);
    if (command == "list") {
        needs(0);
        print(LibraryLines(library));
        return 0;
    }
    if (command == "fill") {
        needs(1);
        const std::string path = CommandLine::localPath(args[1]);
        const auto task = loadTask(path);
        const FillResult filled = FillTask(library, *task);
        // Reached only when FillTask returned; an exception there leaves the task file as it was.
        task->SaveToFile(path);
        std::cout << FillLine(filled) << "\n";
        return 0;
    }
    if (command == "take") {
        needs(1);
        const std::string path = CommandLine::localPath(args[1]);
        const auto task = loadTask(path);
        const auto settings = kw::makeUserSettingsStore();
        // The smallest offcut to keep is read from the user's settings and the task together, and
        // the day is passed as ISO text (year-month-day). Unlike fill, this branch does not save
        // the task.
        const TakeResult taken = TakeTask(library, *task, path, cutstats::ReadMinOffcut(*settings, *task),
                                          QDate::currentDate().toString(Qt::ISODate).toStdString());
        print(TakeLines(taken));
        // The labels are painted from the remnants that TakeTask added, so they can only come
        // after the library has changed. A failure here therefore ends with status 1 although the
        // take itself is done, and the message has to say so.
        if (!labels.isEmpty()) {
            // This call reports failure by its returned text, empty on success, and not by an
            // exception; it is turned into one here.
            if (const std::string error = WriteRemnantLabelsPdf(taken.added, labels); !error.empty())
                throw std::runtime_error("the library was updated, but the labels could not be written to '" +
                                         CommandLine::localPath(labels) + "': " + error);
        }
        return 0;
    }
    if (command == "import") {
        needs(1);
        const std::string path = CommandLine::localPath(args[1]);
        const ImportCount n = ImportStockCsv(library, kw::readRegularFile(path, kw::kMaxFileSize));
        std::cout << "Imported " << n.boards << " boards and " << n.bands << " bands\n";
        return 0;
    }
    if (command == "export") {
        needs(1);
        // The CSV text is complete before the write begins, so an exception while building it
        // leaves an existing target file alone.
        kw::writeFileAtomically(CommandLine::localPath(args[1]), ExportStockCsv(library), kw::kMaxFileSize);
        return 0;
    }
    throw std::runtime_error("unknown command '" + command.toStdString() +
                             "': use list, fill, take, import or export");
}

}  // namespace

int RunStock(int argc, char** argv) {
    CommandLine line("vornstock", "The stock library of boards, remnants and edge bands: fills a task's raws from "
                                  "it and takes a cut task's boards off it.");
    const QCommandLineOption batch("batch", "Run one command on the library without a window.");
    const QCommandLineOption libraryOption(
        "library", "The library's file (default: $XDG_DATA_HOME/kerfwise/stock.sqlite).", "FILE");
    const QCommandLineOption labels("labels", "With take: print a label for every new remnant into OUT.pdf.",
                                    "OUT.pdf");
    for (const auto* o : {&batch, &libraryOption, &labels}) line.parser.addOption(*o);
    line.parser.addPositionalArgument("command", "list | fill TASK.vnt | take TASK.vnt | import FILE.csv | "
                                                 "export FILE.csv; without --batch, the task file to work on.",
                                      "[--] [TASK.vnt] | --batch COMMAND [FILE]");
    // A status from readMain means the run ends here, before an application object exists; no
    // status means carry on.
    if (const auto status = line.readMain(argc, argv)) return *status;
    const QStringList args = line.parser.positionalArguments();
    try {
        const std::string libraryPath = line.parser.isSet(libraryOption)
                                            ? CommandLine::localPath(line.parser.value(libraryOption))
                                            : DefaultLibraryPath();
        if (line.parser.isSet(batch)) {
            if (args.isEmpty()) return line.fail("--batch needs a command: list, fill, take, import or export");
            // Painting the labels needs fonts, thus an application, but no display.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            // The platform variable must be set before this line, since Qt reads it when the
            // application is constructed. A value the user has already chosen is kept.
            QGuiApplication app(argc, argv);
            return runBatch(libraryPath, args, line.parser.value(labels));
        }
        if (args.size() > 1) return line.fail("the window takes at most one task file");
        // The order matters: Qt needs the application before any widget, and the language must be
        // set before the form's constructor looks up its texts. The form, declared last, is also
        // destroyed first.
        kw::GuardedApplication app(argc, argv);
        kw::useUserLanguage();
        // Without an argument the task path is empty, which leaves the form's two task buttons
        // disabled.
        TForm1 form(libraryPath, args.isEmpty() ? std::string() : CommandLine::localPath(args[0]));
        form.show();
        return app.exec();
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

}  // namespace vornstock
