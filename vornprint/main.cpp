// vornprint TASK.vnt                      preview and print the task's report
// vornprint --batch TASK.vnt OUT.pdf [--paper A4|Letter|A3] [--labels]
//                                         write the report (or the part
//                                         labels) as PDF, no window
// The task file is only read.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <cstring>

#include "vornprint/LabelSheets.h"
#include "vornprint/Report.h"
#include "platform/UserSettingsStore.h"
#include "vornprint/Unit1.h"

namespace {

// Shows the text of an exception that escapes an event handler.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            QMessageBox::critical(activeWindow(), "Error", QString::fromUtf8(e.what()));
        }
        return false;
    }
};

bool hasBatchFlag(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--batch") == 0) return true;
    return false;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "vornprint: %s\n", message.c_str());
    return 1;
}

std::shared_ptr<kw::ITask> loadTask(const QString& path) {
    auto task = kw::CoTask::Create();
    task->LoadFromFile(path.toStdString());
    task->Refresh();
    return task;
}

}  // namespace

int main(int argc, char** argv) {
    // The batch mode opens no window, so it needs no display.
    const bool batch = hasBatchFlag(argc, argv);
    if (batch && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    QApplication::setApplicationName("vornprint");

    QCommandLineParser parser;
    parser.setApplicationDescription("Prints the cutting report of a task.");
    parser.addHelpOption();
    const QCommandLineOption batchOption("batch", "Write the report as PDF without a window.");
    const QCommandLineOption paperOption("paper", "Paper: A4, Letter or A3 (default A4).", "paper",
                                         "A4");
    const QCommandLineOption labelsOption("labels", "Part labels, one per piece, on sheets of 3 × 8, instead of the report.");
    parser.addOption(batchOption);
    parser.addOption(paperOption);
    parser.addOption(labelsOption);
    parser.addPositionalArgument("task", "The task file.");
    parser.addPositionalArgument("pdf", "With --batch: the PDF file to write.");
    parser.process(app);
    const QStringList args = parser.positionalArguments();

    if (batch) {
        if (args.size() != 2) return fail("usage: vornprint --batch TASK.vnt OUT.pdf [--paper A4|Letter|A3]");
        const auto paper = vornprint::PaperByName(parser.value(paperOption));
        if (!paper) return fail("unknown paper '" + parser.value(paperOption).toStdString() + "' (A4, Letter or A3)");
        try {
            const auto task = loadTask(args[0]);
            if (parser.isSet(labelsOption)) {
                const vornprint::TLabelSheets sheets(
                    vornprint::PieceLabels(*task, QFileInfo(args[0]).fileName().toStdString()));
                const std::string error = vornprint::WriteLabelsPdf(sheets, args[1], *paper);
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

    if (args.size() != 1) {
        QMessageBox::critical(nullptr, "Error", "Usage: vornprint TASK.vnt");
        return 1;
    }
    std::shared_ptr<const vornprint::TReport> report;
    std::shared_ptr<const vornprint::TLabelSheets> labels;
    try {
        const auto task = loadTask(args[0]);
        auto built = std::make_shared<vornprint::TReport>(task, QFileInfo(args[0]).fileName(), QDate::currentDate());
        built->setMinOffcut(cutstats::ReadMinOffcut(*kw::makeUserSettingsStore(), *task));
        report = built;
        labels = std::make_shared<vornprint::TLabelSheets>(
            vornprint::PieceLabels(*task, QFileInfo(args[0]).fileName().toStdString()));
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Error", QString::fromUtf8(e.what()));
        return 1;
    }
    vornprint::TForm1 form(report, labels);
    form.Labels1->setChecked(parser.isSet(labelsOption));
    if (const auto paper = vornprint::PaperByName(parser.value(paperOption)))
        form.printer().setPageSize(*paper);
    form.show();
    return app.exec();
}
