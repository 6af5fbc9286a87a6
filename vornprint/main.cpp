// vornprint [--paper A4|Letter|A3] [--labels] [--allow-faults] [--] TASK.vnt
//                                         preview and print the task's report
// vornprint --batch [--paper A4|Letter|A3] [--labels] [--allow-faults] [--] TASK.vnt OUT.pdf
//                                         write the report (or the part
//                                         labels) as PDF, no window
// vornprint --batch [--allow-faults] [--] TASK.vnt OUT.dxf
//                                         write the plan as one DXF drawing
// vornprint --batch [--allow-faults] [--] TASK.vnt OUT.svg
//                                         write each job's drawing as an SVG
//                                         picture: OUT-1.svg, OUT-2.svg, ...
// vornprint --help | --version
// The task file is only read. A task with a job that fails the layout check
// is not printed: the batch mode names each fault on stderr and ends with
// status 3, writing nothing. With --allow-faults (in the window: "Print
// Anyway") each page of a faulty job carries a red banner naming its faults,
// and the labels of faulty jobs are left out: labels go onto the cut parts,
// where a banner would not keep them from the saw.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "cutstats/JobCheck.h"
#include "i18n/Translations.h"
#include "i18n/UserNotation.h"
#include "platform/CommandLine.h"
#include "platform/GuardedApplication.h"
#include "vornprint/JobSvg.h"
#include "vornprint/LabelSheets.h"
#include "vornprint/Report.h"
#include "platform/UserSettingsStore.h"
#include "vornprint/TaskDxf.h"
#include "vornprint/Unit1.h"

namespace {

// Prints to standard error and gives back 1, so main can end with return fail(...) and use that as
// the exit code.
int fail(const std::string& message) {
    std::fprintf(stderr, "vornprint: %s\n", message.c_str());
    return 1;
}

// The exit status of a batch run that refuses a task that is no cutting plan.
constexpr int kNotACuttingPlan = 3;

// An unreadable file makes LoadFromFile throw, and nothing is caught here; both calls in main
// therefore stand inside a try block.
std::shared_ptr<kw::ITask> loadTask(const QString& path) {
    auto task = kw::CoTask::Create();
    task->LoadFromFile(kw::CommandLine::localPath(path));
    task->Refresh();
    return task;
}

// One label per piece of the jobs that pass the check; the others are named
// on stderr.
vornprint::TLabelSheets checkedLabels(const kw::ITask& task, const std::vector<kw::JobFault>& faults,
                                      const QString& path) {
    const auto checked = kw::CoTask::Create();
    checked->Assign(task);
    std::vector<bool> faulty(static_cast<size_t>(task.Jobs()->Count()), false);
    for (const kw::JobFault& f : faults) faulty[static_cast<size_t>(f.job)] = true;
    for (int32_t j = checked->Jobs()->Count() - 1; j >= 0; --j) {
        if (!faulty[static_cast<size_t>(j)]) continue;
        std::fprintf(stderr, "vornprint: the labels of Job %d are left out: it is not a cutting plan\n", j + 1);
        checked->Jobs()->Delete(j);
    }
    return vornprint::TLabelSheets(vornprint::PieceLabels(*checked, QFileInfo(path).fileName().toStdString()));
}


}  // namespace

int main(int argc, char** argv) {
    kw::CommandLine line("vornprint", "Prints the cutting report of a task.");
    const QCommandLineOption batchOption(
        "batch", "Write the report as PDF without a window, or the plan as DXF or SVG (by OUT's extension).");
    const QCommandLineOption paperOption("paper", "Paper: A4, Letter or A3 (default A4).", "paper", "A4");
    line.parser.addOption(batchOption);
    line.parser.addOption(paperOption);
    const QCommandLineOption labelsOption("labels", "Part labels, one per piece, on sheets of 3 × 8, instead of the report.");
    line.parser.addOption(labelsOption);
    const QCommandLineOption allowFaultsOption(
        "allow-faults", "Print a task whose layouts fail the check, each faulty job page marked \"NOT A CUTTING PLAN\".");
    line.parser.addOption(allowFaultsOption);
    line.parser.addPositionalArgument("task", "The task file.", "[--] TASK.vnt");
    line.parser.addPositionalArgument("pdf", "With --batch: the PDF, DXF or SVG file to write.", "[OUT.pdf|OUT.dxf|OUT.svg]");
    if (const auto status = line.readMain(argc, argv)) return *status;
    const QStringList args = line.parser.positionalArguments();
    const bool batch = line.parser.isSet(batchOption);
    if (args.size() != (batch ? 2 : 1))
        return line.fail(batch ? "--batch takes a task file and an output file" : "one task file is needed");
    const auto paper = vornprint::PaperByName(line.parser.value(paperOption));
    if (!paper) return line.fail("--paper takes A4, Letter or A3, not '" + line.parser.value(paperOption) + "'");

    if (batch) {
        // The batch mode opens no window, so it needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        kw::GuardedApplication app(argc, argv);
        kw::useUserLanguage();
        kw::useUserNotation();
        try {
            const auto task = loadTask(args[0]);
            const auto faults = kw::CheckJobs(*task);
            for (const kw::JobFault& f : faults) std::fprintf(stderr, "vornprint: %s\n", kw::translated(f.message).toLocal8Bit().constData());
            if (!faults.empty() && !line.parser.isSet(allowFaultsOption)) {
                std::fprintf(stderr, "vornprint: nothing written: the task is not a cutting plan "
                                     "(--allow-faults prints it marked as such)\n");
                return kNotACuttingPlan;
            }
            const QString format = QFileInfo(args[1]).suffix().toLower();
            const cutstats::MinOffcut min = cutstats::ReadMinOffcut(*kw::makeUserSettingsStore(), *task);
            if ((format == "dxf" || format == "svg") && line.parser.isSet(labelsOption))
                return line.fail("--labels writes PDF only");
            if (format == "dxf") {
                if (vornprint::DxfUnitsOf(task->LengthUnit()) == vornprint::DxfUnits::Unitless)
                    std::fprintf(stderr, "vornprint: DXF has no code for the length unit '%s': the drawing is written without a unit\n",
                                 task->LengthUnit().c_str());
                const std::string error =
                    vornprint::WriteDxf(*task, min, faults, kw::CommandLine::localPath(args[1]));
                return error.empty() ? 0 : fail(error);
            }
            if (format == "svg") {
                const std::string error = vornprint::WriteJobSvgs(*task, min, faults, args[1]);
                return error.empty() ? 0 : fail(error);
            }
            if (line.parser.isSet(labelsOption)) {
                const std::string error = vornprint::WriteLabelsPdf(checkedLabels(*task, faults, args[0]), args[1], *paper);
                return error.empty() ? 0 : fail(error);
            }
            vornprint::TReport report(task, QFileInfo(args[0]).fileName(), QDate::currentDate());
            report.setMinOffcut(min);
            report.setFaults(faults);
            const std::string error = vornprint::WritePdf(report, args[1], *paper);
            if (!error.empty()) return fail(error);
        } catch (const std::exception& e) {
            return fail(e.what());
        }
        return 0;
    }

    kw::GuardedApplication app(argc, argv);
    kw::useUserLanguage();
    kw::useUserNotation();
    QApplication::setApplicationName("vornprint");
    std::shared_ptr<const vornprint::TReport> report;
    std::shared_ptr<const vornprint::TLabelSheets> labels;
    std::vector<kw::JobFault> faults;
    try {
        const auto task = loadTask(args[0]);
        faults = kw::CheckJobs(*task);
        auto built = std::make_shared<vornprint::TReport>(task, QFileInfo(args[0]).fileName(), QDate::currentDate());
        built->setMinOffcut(cutstats::ReadMinOffcut(*kw::makeUserSettingsStore(), *task));
        built->setFaults(faults);
        report = built;
        labels = std::make_shared<vornprint::TLabelSheets>(checkedLabels(*task, faults, args[0]));
    } catch (const std::exception& e) {
        app.Boxes.message(nullptr, kw::ModalBoxes::Icon::Error, "Error", QString::fromUtf8(e.what()));
        return 1;
    }
    vornprint::TForm1 form(report, labels);
    form.setFaults(faults, line.parser.isSet(allowFaultsOption));
    form.Labels1->setChecked(line.parser.isSet(labelsOption));
    form.printer().setPageSize(*paper);
    form.show();
    return app.exec();
}
