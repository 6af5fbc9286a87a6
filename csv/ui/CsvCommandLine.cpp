/*
 * Runs csvin and csvout, each either as a window on one task file or, with --batch, straight from
 * file to file. Both entry points declare their options, let readMain parse them, check the
 * combination, and only then touch files. Without --batch they share runWindow, which sets up the
 * application and, for csvin, holds the task's lock. In batch mode messages go to standard error,
 * and errors while reading or writing the files make the exit status 1.
 */
#include "csv/ui/CsvCommandLine.h"

#include <QFile>
#include <iostream>
#include <optional>

#include "csv/ui/ExportForm.h"
#include "csv/ui/ImportForm.h"
#include "i18n/Translations.h"
#include "i18n/UserNotation.h"
#include "legacy/ui/PluginMain.h"
#include "platform/GuardedApplication.h"
#include "platform/CommandLine.h"
#include "platform/FileLock.h"
#include "platform/UserSettingsStore.h"

namespace csvui {

namespace {

using kw::CommandLine;

// Prints the message after the program's name and returns the exit status, so that callers can
// write "return fail(...)".
int fail(const char* program, const std::string& message) {
    std::cerr << program << ": " << message << "\n";
    return 1;
}

// The window on the task file; with lockTask the file stays locked while
// the window may rewrite it.
template <class Form>
int runWindow(int argc, char** argv, const QString& task, bool lockTask) {
    // The application object must exist before any widget, and language and notation are set
    // before the form is built because its constructor already translates its texts.
    kw::GuardedApplication app(argc, argv);
    kw::useUserLanguage();
    kw::useUserNotation();
    // Declared outside the try block and before the form, so that the lock is held until the event
    // loop has ended and the form is destroyed.
    std::optional<kw::FileLock> lock;
    if (lockTask) {
        try {
            lock.emplace(CommandLine::localPath(task));
        } catch (const kw::FileLockError& e) {
            // The application already exists at this point, so the failure can be shown in a box.
            // No form is opened on a task whose lock was not obtained.
            app.Boxes.message(nullptr, kw::ModalBoxes::Icon::Error, QStringLiteral("Error"),
                              QString::fromUtf8(e.what()));
            return 1;
        }
    }
    Form form(task, std::shared_ptr<kw::SettingsStore>(kw::makeUserSettingsStore()));
    form.show();
    return app.exec();
}

}  // namespace

int RunCsvIn(int argc, char** argv) {
    CommandLine line("csvin", "Appends a parts, raws or edge bands list from a CSV file to a Kerfwise task file.");
    const QCommandLineOption batch("batch", "Import IN.csv into TASK.vnt without a window.");
    const QCommandLineOption raws("raws", "The file is a raws list (default: parts).");
    const QCommandLineOption bands("bands", "The file is an edge bands list: it gives the sizes of the bands it names "
                                            "and adds the others.");
    const QCommandLineOption encoding("encoding", "The code page of IN.csv: utf-8 (the default), windows-1252 or gbk.",
                                      "CODEPAGE", "utf-8");
    line.parser.addOption(batch);
    line.parser.addOption(raws);
    line.parser.addOption(bands);
    line.parser.addOption(encoding);
    line.parser.addPositionalArgument(
        "files", "The task file; with --batch, IN.csv and TASK.vnt.",
        "[--] TASK.vnt | --batch [--raws|--bands] [--encoding CODEPAGE] [--] IN.csv TASK.vnt");
    // A status from readMain ends the run here, before any file is looked at.
    if (const auto status = line.readMain(argc, argv)) return *status;
    const QStringList files = line.parser.positionalArguments();
    // The window takes the task file alone; the list kind and the code page given as options are
    // used only in batch mode.
    if (!line.parser.isSet(batch)) {
        if (files.size() != 1) return line.fail("one task file is needed");
        return runWindow<csvin::TForm1>(argc, argv, files[0], true);
    }
    if (files.size() != 2) return line.fail("--batch takes two files, IN.csv and TASK.vnt");
    if (line.parser.isSet(raws) && line.parser.isSet(bands)) return line.fail("--raws and --bands exclude each other");
    // The check above rules out both flags at once, so the order of these tests does not matter.
    // Neither flag means a parts list.
    const csv::ListKind kind = line.parser.isSet(raws)    ? csv::ListKind::Raws
                               : line.parser.isSet(bands) ? csv::ListKind::Bands
                                                          : csv::ListKind::Parts;
    // Lower-cased first, so "UTF-8" and "GBK" are accepted too. An unknown code page ends the run
    // before the task is locked.
    const auto codePage = csv::EncodingFromKey(line.parser.value(encoding).toLower().toStdString());
    if (!codePage) return line.fail("--encoding takes utf-8, windows-1252 or gbk");
    try {
        // Held over the whole import, which reads the task and writes it back: a second import
        // that takes the same lock cannot slip in between and have its rows overwritten.
        const kw::FileLock lock(CommandLine::localPath(files[1]));
        // The empty mapping has the columns found from the header, without the user's remembered
        // choices. The warnings are printed after the import has succeeded and leave the exit
        // status at 0.
        for (const std::string& warning : csv::ImportCsvFile(CommandLine::localPath(files[0]),
                                                             CommandLine::localPath(files[1]), kind, {},
                                                             kw::kMaxFileSize, *codePage))
            std::cerr << "csvin: " << warning << "\n";
    } catch (const csv::CsvError& e) {
        // Handled apart from other errors to say that nothing was imported; the text of the
        // exception lists every problem, hence the line break before it.
        return fail("csvin", "nothing imported from '" + CommandLine::localPath(files[0]) + "':\n" + e.what());
    } catch (const std::exception& e) {
        return fail("csvin", e.what());
    }
    return 0;
}

namespace {

// The style of the user's locale, with what --separator and --decimal
// change of it; none when one of them names no mark csvout writes.
std::optional<csv::CsvStyle> styleOf(const QString& separator, const QString& decimal) {
    // Starts from the locale, so kw::useUserNotation must have run before. Each option replaces
    // only its own mark: where the locale gives ';' and a decimal comma, "--decimal ." alone still
    // leaves ';' between the fields.
    csv::CsvStyle style = csv::StyleFor(kw::displayNotation());
    if (!separator.isEmpty()) {
        // The tab is given as the word "tab"; the other separators stand for themselves.
        if (separator == "tab")
            style.separator = '\t';
        else if (separator == "," || separator == ";")
            style.separator = separator[0].toLatin1();
        else
            return std::nullopt;
    }
    if (!decimal.isEmpty()) {
        if (decimal != "." && decimal != ",") return std::nullopt;
        style.decimalMark = decimal[0].toLatin1();
    }
    return style;
}

}  // namespace

int RunCsvOut(int argc, char** argv) {
    CommandLine line("csvout", "Writes the parts list, the raws list, the cut list, the layout, the edge bands or the costs of a "
                               "Kerfwise task file as CSV or as a spreadsheet workbook (.xlsx).");
    const QCommandLineOption batch("batch", "Write TASK.vnt's list into OUT.csv or OUT.xlsx without a window.");
    const QCommandLineOption parts("parts", "Write the parts list (the default).");
    const QCommandLineOption raws("raws", "Write the raws list.");
    const QCommandLineOption cuts("cuts", "Write the cut list with the saw cuts and offcuts.");
    const QCommandLineOption layout("layout", "Write the layout: each piece placed and each offcut, per job.");
    const QCommandLineOption bands("bands", "Write the edge bands with their sizes, pieces and metres.");
    const QCommandLineOption costs("costs", "Write per material what the boards, bands and saw cuts cost.");
    const QCommandLineOption separator("separator", "Between the fields of a CSV file: ',', ';' or tab (default: "
                                                    "';' where the locale's decimal mark is a comma, else ',').",
                                       "SEP");
    const QCommandLineOption decimal("decimal", "The decimal mark: '.' or ',' (default: the locale's).", "MARK");
    // The list holds pointers, so the options are registered without first being copied into it.
    for (const auto* o : {&batch, &parts, &raws, &cuts, &layout, &bands, &costs, &separator, &decimal}) line.parser.addOption(*o);
    line.parser.addPositionalArgument(
        "files", "The task file; with --batch, TASK.vnt and OUT.csv or OUT.xlsx (the extension chooses the format).",
        "[--] TASK.vnt | --batch [--parts|--raws|--cuts|--layout|--bands|--costs] [--separator SEP] [--decimal MARK] [--] "
        "TASK.vnt OUT.csv|OUT.xlsx");
    if (const auto status = line.readMain(argc, argv)) return *status;
    const QStringList files = line.parser.positionalArguments();
    if (!line.parser.isSet(batch)) {
        if (files.size() != 1) return line.fail("one task file is needed");
        // No lock here: the export window reads the task file and does not rewrite it.
        return runWindow<csvout::TForm1>(argc, argv, files[0], false);
    }
    if (files.size() != 2) return line.fail("--batch takes two files, TASK.vnt and OUT.csv or OUT.xlsx");
    // Counts the list options given: "--raws --cuts" makes 2 and is refused, while none at all is
    // fine and means the parts list.
    int chosen = 0;
    for (const auto* o : {&parts, &raws, &cuts, &layout, &bands, &costs}) chosen += int(line.parser.isSet(*o));
    if (chosen > 1) return line.fail("--parts, --raws, --cuts, --layout, --bands and --costs exclude each other");
    // At most one flag is set by now. Parts comes last and so covers both --parts and no flag.
    const csv::ExportKind kind = line.parser.isSet(raws)     ? csv::ExportKind::Raws
                                 : line.parser.isSet(cuts)   ? csv::ExportKind::Cuts
                                 : line.parser.isSet(layout) ? csv::ExportKind::Layout
                                 : line.parser.isSet(bands)  ? csv::ExportKind::Bands
                                 : line.parser.isSet(costs)  ? csv::ExportKind::Costs
                                                             : csv::ExportKind::Parts;
    // Must come before styleOf, which takes its defaults from the notation set here. In window
    // mode runWindow does this.
    kw::useUserNotation();
    // Checked before the task is loaded, so a wrong mark is reported without any file being read
    // or written.
    const auto style = styleOf(line.parser.value(separator), line.parser.value(decimal));
    if (!style) return line.fail("--separator takes ',', ';' or tab, and --decimal '.' or ','");
    try {
        const std::string taskPath = CommandLine::localPath(files[0]);
        const std::string outPath = CommandLine::localPath(files[1]);
        // Loaded here only to work out the smallest offcut that counts, which depends on the
        // user's settings and on the task. The export functions are given the path, not this
        // object.
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(taskPath);
        const auto settings = kw::makeUserSettingsStore();
        const cutstats::MinOffcut min = cutstats::ReadMinOffcut(*settings, *task);
        // The extension alone decides, in any letter case: "OUT.XLSX" gives a workbook and every
        // other name CSV text. A workbook has no field separator, so only the decimal mark is
        // passed on.
        if (files[1].endsWith(".xlsx", Qt::CaseInsensitive))
            csv::ExportWorkbookFile(taskPath, outPath, kind, min, style->decimalMark);
        else
            csv::ExportCsvFile(taskPath, outPath, kind, min, *style);
    } catch (const std::exception& e) {
        return fail("csvout", e.what());
    }
    return 0;
}

}  // namespace csvui
