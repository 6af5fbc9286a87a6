// Shows the editor control in a plain container window, created by class id
// from its library, with a task of two raws, five parts and two laid-out
// jobs. With --grab FILE it saves a picture of the window and ends; without,
// it runs until the window is closed (for a screenshot under a display).
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "platform/ControlHost.h"
#include "platform/ComRegistry.h"
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/control/vornedit_TLB.h"

using namespace kw::com;
using namespace kw::test;

namespace {

std::shared_ptr<kw::ITaskHistory> sampleTask() {
    auto h = makeHistory(2440, 1220);
    auto t = h->Task();
    t->setShowSizes(true);
    t->setShowCaptions(true);
    auto second = t->Raws()->Add();
    second->setName("Strip");
    second->setXSize(600);
    second->setYSize(-1);
    second->setZSize(18);
    second->setStockNumber(-1);
    const int32_t sizes[][2] = {{800, 600}, {600, 400}, {400, 400}, {300, 1200}, {500, 300}};
    for (const auto& s : sizes) {
        auto p = addPart(*t, s[0], s[1]);
        p->setName("Part " + std::to_string(t->Parts()->Count()));
    }
    auto j = addJob(*t, 3);
    j->setName("Job 1");
    addCaptionedCuts(*j, {
        {{0, 0, 800, 600, kw::kDirXY}, 0},      {{0, 605, 800, 600, kw::kDirXY}, 0},
        {{805, 0, 400, 600, kw::kDirYX}, 1},    {{1210, 0, 400, 400, kw::kDirXZ}, 2},
        {{805, 605, 300, 600, kw::kDirYZ}, 3},  {{1700, 700, 500, 300, kw::kDirXY, 1}, 4},
    });
    j->Cuts()->Item(3)->setSelected(1);
    addSpace(*j, 1210, 405, 1230, 815)->setName("A");
    addSpace(*j, 1615, 0, 825, 400)->setName("B");
    auto j2 = addJob(*t, 1);
    j2->setName("Job 2");
    addSpace(*j2, 0, 0, 2440, 1220);
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption grab("grab", "Save a picture of the window to <file> and end.", "file");
    parser.addOption(grab);
    parser.process(app);

    // The class is registered in a private store: the user's settings stay untouched.
    auto registry = kw::makeMemorySettingsStore();
    ClassRecord r;
    r.clsid = vornedit::CLSID_TaskEdit;
    r.libraryPath = KW_VORNEDIT_LIBRARY;
    writeClassRecord(*registry, r);

    QWidget window;
    window.setWindowTitle("Editor control");
    window.resize(1000, 640);
    HostedControl control = createControl(vornedit::CLSID_TaskEdit, &window, *registry);
    control.widget->setGeometry(window.rect());
    auto edit = control.object.as<vornedit::ITaskEdit>(vornedit::IID_ITaskEdit);
    window.show();
    app.processEvents();
    if (FAILED(edit->set_TaskHistory(vornedit::wrapTaskHistory(sampleTask()).get()))) return 1;

    if (parser.isSet(grab)) {
        QTimer::singleShot(200, [&] {
            window.grab().save(parser.value(grab));
            app.quit();
        });
    }
    const int rc = app.exec();
    edit.reset();
    return rc;
}
