// Not a test: shows the host with the real editor control on a small
// kitchen order whose second job fails the layout check, then opens
// Tools > "Check Layouts ...". With --grab FILE it saves a picture
// of the window with the list over it and ends; without, it runs until the
// list and the window are closed (for a screenshot under a display).
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/ComRegistry.h"
#include "tests/vorn/KitchenOrder.h"
#include "platform/SettingsStore.h"
#include "vorn/ProcessLauncher.h"
#include "vorn/TaskEditControl.h"
#include "vorn/Unit1.h"
#include "vornedit/control/vornedit_TLB.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption grab("grab", "Save a picture of the window with the list to <file> and end.", "file");
    parser.addOption(grab);
    parser.process(app);

    // The host keeps its files and settings in a private folder and store.
    QTemporaryDir dir;
    const std::string folder = QDir(dir.path()).filePath("").toStdString();
    const std::string task = folder + "kitchen.vnt";
    vorn_test::writeKitchenOrder(task);
    auto settings = kw::makeMemorySettingsStore();
    auto registry = kw::makeMemorySettingsStore();
    kw::com::ClassRecord record;
    record.clsid = vornedit::CLSID_TaskEdit;
    record.libraryPath = KW_VORNEDIT_LIBRARY;
    kw::com::writeClassRecord(*registry, record);
    vorn::ProcessLauncher launcher;
    vorn::TForm1 form(
        *settings, [&](QWidget* parent) { return vorn::createTaskEdit(parent, *registry); }, launcher,
        vorn::HostPaths{folder + "vorn", folder + "untitled.vnt", folder + "Logo.txt", folder + "open-files",
                        folder + "vorn.plugins"});
    form.resize(1100, 700);
    form.show();
    form.openDocument(task);
    form.TaskEdit1->showCut(1, -1);

    if (parser.isSet(grab)) {
        form.modal.exec = [&](QDialog& dialog) {
            dialog.show();
            dialog.move(form.geometry().center() - dialog.rect().center());
            QApplication::processEvents();
            QPixmap picture = form.grab();
            QPainter painter(&picture);
            painter.drawPixmap(form.mapFromGlobal(dialog.geometry().topLeft()), dialog.grab());
            painter.end();
            picture.save(parser.value(grab));
            return int(QDialog::Rejected);
        };
    }
    QTimer::singleShot(300, &form, [&] { form.CheckLayouts1->trigger(); });
    if (parser.isSet(grab)) {
        QTimer::singleShot(600, &app, &QApplication::quit);
    }
    return app.exec();
}
