// Shows a window for a screenshot under a display, until it is closed:
//   screens_demo --import TASK.vnt LIST.csv   the csvin preview of the file
//   screens_demo --summary TASK.vnt           the Summary window of the task
#include <QApplication>
#include <QCommandLineParser>

#include "csv/ui/ImportForm.h"
#include "vornedit/dialogs/Unit2.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption import("import", "Preview a CSV file.");
    const QCommandLineOption summary("summary", "Show the Summary window.");
    parser.addOptions({import, summary});
    parser.addPositionalArgument("files", "The task file, and with --import the CSV file.");
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    const std::shared_ptr<kw::SettingsStore> settings = kw::makeMemorySettingsStore();
    if (parser.isSet(import) && files.size() == 2) {
        csvin::TForm1 form(files[0], settings);
        form.LoadFile(files[1]);
        form.move(0, 0);
        form.show();
        return app.exec();
    }
    if (parser.isSet(summary) && files.size() == 1) {
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(files[0].toStdString());
        task->Refresh();
        vornedit::TForm2 form(nullptr, settings);
        form.setGeometry(0, 0, 900, 420);
        form.ShowTask(*task);
        form.show();
        return app.exec();
    }
    parser.showHelp(2);
}
