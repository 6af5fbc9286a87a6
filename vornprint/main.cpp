// vornprint [--paper A4|Letter|A3] [--labels] [--] TASK.vnt
//                                         preview and print the task's report
// vornprint --batch [--paper A4|Letter|A3] [--labels] [--] TASK.vnt OUT.pdf
//                                         write the report (or the part
//                                         labels) as PDF, no window
// vornprint --help | --version
// The task file is only read.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "i18n/Translations.h"
#include "i18n/UserNotation.h"
#include "platform/CommandLine.h"
#include "platform/GuardedApplication.h"
#include "vornprint/LabelSheets.h"
#include "vornprint/Report.h"
#include "platform/UserSettingsStore.h"
#include "vornprint/Unit1.h"

namespace {

// Prints to standard error and gives back 1, so main can end with return fail(...) and use that as
// the exit code.
int fail(const std::string& message) {
    std::fprintf(stderr, "vornprint: %s\n", message.c_str());
    return 1;
}

// An unreadable file makes LoadFromFile throw, and nothing is caught here; both calls in main
// therefore stand inside a try block.
std::shared_ptr<kw::ITask> loadTask(const QString& path) {
    auto task = kw::CoTask::Create();
    task->LoadFromFile(kw::CommandLine::localPath(path));
    task->Refresh();
    return task;
}

}  // namespace

int main(int argc, char** argv) {
    kw::CommandLine line("vornprint", "Prints the cutting report of a task.");
    const QCommandLineOption batchOption("batch", "Write the report as PDF without a window.");
    const QCommandLineOption paperOption("paper", "Paper: A4, Letter or A3 (default A4).", "paper", "A4");
    line.parser.addOption(batchOption);
    line.parser.addOption(paperOption);
    const QCommandLineOption labelsOption("labels", "Part labels, one per piece, on sheets of 3 × 8, instead of the report.");
    line.parser.addOption(labelsOption);
    line.parser.addPositionalArgument("task", "The task file.", "[--] TASK.vnt");
    line.parser.addPositionalArgument("pdf", "With --batch: the PDF file to write.", "[OUT.pdf]");
    // A status from readMain ends the program with that exit code, before an application object
    // exists.
    if (const auto status = line.readMain(argc, argv)) return *status;
    const QStringList args = line.parser.positionalArguments();
    const bool batch = line.parser.isSet(batchOption);
    // With --batch, TASK.vnt OUT.pdf passes and TASK.vnt alone is refused; without it, the reverse
    // holds.
    if (args.size() != (batch ? 2 : 1))
        return line.fail(batch ? "--batch takes a task file and a PDF file" : "one task file is needed");
    // An unknown name gives an empty result. It is refused here, so both modes below can
    // dereference paper without a further check.
    const auto paper = vornprint::PaperByName(line.parser.value(paperOption));
    if (!paper) return line.fail("--paper takes A4, Letter or A3, not '" + line.parser.value(paperOption) + "'");

    if (batch) {
        // The batch mode opens no window, so it needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt picks its platform plugin while the application object is built, so QT_QPA_PLATFORM
        // has to be set by now. A value the user has set is kept.
        kw::GuardedApplication app(argc, argv);
        kw::useUserLanguage();
        kw::useUserNotation();
        try {
            const auto task = loadTask(args[0]);
            // The labels branch returns by itself, so with --labels the report is not built and
            // the offcut setting is not read.
            if (line.parser.isSet(labelsOption)) {
                const vornprint::TLabelSheets sheets(
                    vornprint::PieceLabels(*task, QFileInfo(args[0]).fileName().toStdString()));
                const std::string error = vornprint::WriteLabelsPdf(sheets, args[1], *paper);
                // An empty string from WriteLabelsPdf means success; other text is the message to
                // print. WritePdf below follows the same rule.
                return error.empty() ? 0 : fail(error);
            }
            vornprint::TReport report(task, QFileInfo(args[0]).fileName(), QDate::currentDate());
            report.setMinOffcut(cutstats::ReadMinOffcut(*kw::makeUserSettingsStore(), *task));
            const std::string error = vornprint::WritePdf(report, args[1], *paper);
            if (!error.empty()) return fail(error);
        } catch (const std::exception& e) {
            return fail(e.what());
        }
        return 0;
    }

    // Declared before the form, so it is destroyed after it: widgets need a living application
    // object.
    kw::GuardedApplication app(argc, argv);
    kw::useUserLanguage();
    kw::useUserNotation();
    QApplication::setApplicationName("vornprint");
    std::shared_ptr<const vornprint::TReport> report;
    std::shared_ptr<const vornprint::TLabelSheets> labels;
    try {
        const auto task = loadTask(args[0]);
        // Held through a non-const pointer until setMinOffcut has run, then handed to report,
        // through which it can no longer be changed.
        auto built = std::make_shared<vornprint::TReport>(task, QFileInfo(args[0]).fileName(), QDate::currentDate());
        built->setMinOffcut(cutstats::ReadMinOffcut(*kw::makeUserSettingsStore(), *task));
        report = built;
        // Built even without --labels, because the window can switch between the report and the
        // labels.
        labels = std::make_shared<vornprint::TLabelSheets>(
            vornprint::PieceLabels(*task, QFileInfo(args[0]).fileName().toStdString()));
    } catch (const std::exception& e) {
        // In window mode a load error appears in a message box instead of on standard error; the
        // exit code is 1 as in batch mode.
        app.Boxes.message(nullptr, kw::ModalBoxes::Icon::Error, "Error", QString::fromUtf8(e.what()));
        return 1;
    }
    vornprint::TForm1 form(report, labels);
    form.Labels1->setChecked(line.parser.isSet(labelsOption));
    // Set before show(), so the window first appears with the chosen paper.
    form.printer().setPageSize(*paper);
    form.show();
    return app.exec();
}
