// The editor control through its component surface only: created by class
// id from its library, driven through ITaskEdit and Invoke, events received
// by a connected sink.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>

#include "platform/ComRegistry.h"
#include "platform/ControlHost.h"
#include "platform/UserSettingsStore.h"

#include <dlfcn.h>
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/control/vornedit_TLB.h"

using namespace kw::com;
using namespace vornedit;
using namespace kw::test;

namespace {

// Drives the control as a container would. The fixture writes a class record to a store in memory,
// creates the control from it inside a host widget and connects a sink that notes the id of each
// event it receives. The tests then act through ITaskEdit or Invoke and look for the effect in the
// widgets, the task history or the sink. Interface pointers count as references to the control, so
// a test about its end has to drop them all itself.
class EventSink final : public ObjectBase, public IDispatch {
public:
    KW_COM_OBJECT_IMPL
    HRESULT GetIDsOfNames(const std::string&, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    HRESULT Invoke(DISPID id, InvokeKind, std::vector<Variant>&, Variant*) override {
        events.push_back(id);
        return S_OK;
    }
    int count(DISPID id) const { return static_cast<int>(std::count(events.begin(), events.end(), id)); }
    std::vector<DISPID> events;

private:
    // The events interface is answered with the plain IDispatch pointer, because its calls arrive
    // through Invoke by id. An unknown id gets null.
    IUnknown* findInterface(const Guid& iid) override {
        return iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_ITaskEditEvents
                   ? static_cast<IDispatch*>(this)
                   : nullptr;
    }
};

class TaskEditComTest : public ::testing::Test {
protected:
    // The class record comes first, because createControl looks the library up by class id in this
    // store. A failed ASSERT leaves the method early, so later members may still be empty when
    // TearDown runs.
    void SetUp() override {
        ClassRecord r;
        r.clsid = CLSID_TaskEdit;
        r.libraryPath = KW_VORNEDIT_LIBRARY;
        writeClassRecord(*registry, r);
        host = std::make_unique<QWidget>();
        host->resize(800, 500);
        control = createControl(CLSID_TaskEdit, host.get(), *registry);
        edit = control.object.as<ITaskEdit>(IID_ITaskEdit);
        ASSERT_TRUE(edit);
        auto container = control.object.as<IConnectionPointContainer>(IID_IConnectionPointContainer);
        ASSERT_TRUE(container);
        ASSERT_EQ(container->FindConnectionPoint(DIID_ITaskEditEvents, point.put()), S_OK);
        ASSERT_EQ(point->Advise(static_cast<IDispatch*>(sink.get()), &cookie), S_OK);
        // Qt reports a child as visible only once its parents are shown, and layouts settle in the
        // event loop; the scroll bar checks depend on both.
        host->show();
        QApplication::processEvents();
    }
    // The point is empty when SetUp stopped early or when a test has dropped it already, and then
    // there is nothing to disconnect. The object is released here, while the host widget still
    // exists.
    void TearDown() override {
        if (point) point->Unadvise(cookie);
        edit.reset();
        point.reset();
        control.object.reset();
    }

    std::shared_ptr<kw::ITaskHistory> historyWithJobs(int jobs) {
        auto h = makeHistory();
        for (int i = 0; i < jobs; ++i) addJob(*h->Task());
        return h;
    }
    // The temporary wrapper lives to the end of the full expression, so the raw pointer stays
    // valid throughout the call.
    HRESULT putHistory(const std::shared_ptr<kw::ITaskHistory>& h) {
        return edit->set_TaskHistory(wrapTaskHistory(h).get());
    }
    QTabBar* tabs() const { return control.widget->findChild<QTabBar*>("TabSet1"); }

    std::unique_ptr<kw::SettingsStore> registry = kw::makeMemorySettingsStore();
    std::unique_ptr<QWidget> host;
    HostedControl control;
    ComPtr<ITaskEdit> edit;
    ComPtr<IConnectionPoint> point;
    ComPtr<EventSink> sink{new EventSink};
    uint32_t cookie = 0;
};

}  // namespace

// The store is empty, so the search for the class record has to fail. The message must name the
// class id, so that a user can tell which control is missing.
TEST(CreateControl, UnregisteredClassGivesAClearError) {
    auto store = kw::makeMemorySettingsStore();
    QWidget parent;
    try {
        createControl(CLSID_TaskEdit, &parent, *store);
        FAIL() << "no error";
    } catch (const ComError& e) {
        EXPECT_EQ(e.code(), REGDB_E_CLASSNOTREG);
        EXPECT_NE(std::string(e.what()).find("{95AE9746-A3CF-4010-B985-6E4DC92B4058} is not registered"),
                  std::string::npos);
    }
}

// Works on the user's settings store and not on one in memory, since the exported functions take
// no store to write to. It therefore has to unregister again before it ends.
TEST(Registration, RegisterWritesTheClassRecordAndUnregisterRemovesIt) {
    void* lib = dlopen(KW_VORNEDIT_LIBRARY, RTLD_NOW);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto reg = reinterpret_cast<DllRegisterServerFn>(dlsym(lib, "DllRegisterServer"));
    auto unreg = reinterpret_cast<DllRegisterServerFn>(dlsym(lib, "DllUnregisterServer"));
    auto canUnload = reinterpret_cast<DllCanUnloadNowFn>(dlsym(lib, "DllCanUnloadNow"));
    ASSERT_TRUE(reg && unreg && canUnload);
    ASSERT_EQ(reg(), S_OK);

    auto store = kw::makeUserSettingsStore();
    const auto record = readClassRecord(*store, CLSID_TaskEdit);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "TaskEdit Control");
    EXPECT_EQ(record->threadingModel, "Apartment");
    EXPECT_TRUE(record->control);
    EXPECT_EQ(record->miscStatus, 0x12000u);
    EXPECT_EQ(record->toolboxBitmap, 4);
    EXPECT_EQ(record->typeLib, LIBID_vornedit);
    EXPECT_EQ(record->typeLibVersion, "1.0");
    EXPECT_TRUE(readTypeLibRecord(*store, LIBID_vornedit));
    {
        // A container finds the control through the user's records.
        QWidget parent;
        // The inner scope destroys the control before the library is unregistered and closed, as
        // its code must stay loaded while the object lives. Until then DllCanUnloadNow answers
        // S_FALSE.
        HostedControl c = createControl(CLSID_TaskEdit, &parent, *store);
        EXPECT_EQ(c.widget->parentWidget(), &parent);
        EXPECT_EQ(canUnload(), S_FALSE);
    }
    ASSERT_EQ(unreg(), S_OK);
    // A newly made store, so that the check does not depend on whether the first one keeps what it
    // has read.
    auto after = kw::makeUserSettingsStore();
    EXPECT_FALSE(readClassRecord(*after, CLSID_TaskEdit));
    EXPECT_FALSE(readTypeLibRecord(*after, LIBID_vornedit));
    dlclose(lib);
}

TEST_F(TaskEditComTest, EmbedsTheControlInTheContainer) {
    ASSERT_NE(control.widget, nullptr);
    EXPECT_EQ(control.widget->parentWidget(), host.get());
    EXPECT_EQ(control.widget->objectName(), "TaskEdit");
}

TEST_F(TaskEditComTest, TaskHistoryPutRaisesOnDataChangeOnceAndRefusesOtherObjects) {
    auto h = historyWithJobs(1);
    ASSERT_EQ(putHistory(h), S_OK);
    EXPECT_EQ(sink->count(eventid::OnDataChange), 1);

    // An object without the history interface is refused; the old history stays.
    const HRESULT refused = edit->set_TaskHistory(wrapMaterSpecs(kw::CoMaterSpecCollection::Create()).get());
    EXPECT_EQ(refused, E_NOINTERFACE);
    // The result code says only that an interface is lacking; the readable reason travels
    // separately, in the error info left by the failed call.
    auto info = GetErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->description, "The object is not a task history");
    ComPtr<IUnknown> got;
    ASSERT_EQ(edit->get_TaskHistory(got.put()), S_OK);
    auto held = got.as<ITaskHistoryObject>(IID_ITaskHistory);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->history(), h);
    EXPECT_EQ(sink->count(eventid::OnDataChange), 1);

    // No object clears the history and reports failure.
    EXPECT_TRUE(FAILED(edit->set_TaskHistory(nullptr)));
    // An empty history is no error for the getter: it succeeds and hands back a null pointer.
    ASSERT_EQ(edit->get_TaskHistory(got.put()), S_OK);
    EXPECT_FALSE(got);
}

TEST_F(TaskEditComTest, RefreshReselectsTheRememberedTab) {
    auto h = historyWithJobs(5);
    ASSERT_EQ(putHistory(h), S_OK);
    tabs()->setCurrentIndex(2);
    const struct {
        int jobs;
        int selected;
    } cases[] = {{5, 2}, {2, 0}, {0, -1}};
    // With five jobs index 2 is kept. With two left, index 2 no longer exists and the first tab is
    // selected. With none, QTabBar reports -1 and the loop ends, as there is no tab left to
    // select.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jobs);
        auto jobs = h->Task()->Jobs();
        while (jobs->Count() > c.jobs) jobs->Delete(jobs->Count() - 1);
        ASSERT_EQ(edit->Refresh(), S_OK);
        EXPECT_EQ(tabs()->count(), c.jobs);
        EXPECT_EQ(tabs()->currentIndex(), c.selected);
        if (c.selected < 0) break;
        tabs()->setCurrentIndex(2 < c.jobs ? 2 : c.selected);
    }
}

// Putting the style only stores it; the job's zoom is worked out again at the next Refresh.
TEST_F(TaskEditComTest, ZoomStylePutAloneDoesNotRedraw) {
    auto h = historyWithJobs(1);
    ASSERT_EQ(putHistory(h), S_OK);
    auto job = h->Task()->Jobs()->Item(0);
    const double fitted = job->Zoom();
    ASSERT_EQ(edit->set_ZoomStyle(zs100), S_OK);
    // An exact comparison is right here, because the value must not have been computed again at
    // all.
    EXPECT_EQ(job->Zoom(), fitted);
    ZoomStyle style{};
    ASSERT_EQ(edit->get_ZoomStyle(&style), S_OK);
    EXPECT_EQ(style, zs100);
    ASSERT_EQ(edit->Refresh(), S_OK);
    EXPECT_DOUBLE_EQ(job->Zoom(), 0.9);
}

// The container hears of Undo and Redo, so that it can tell whether the
// task is the one it saved.
TEST_F(TaskEditComTest, UndoAndRedoRaiseOnDataChangeOnce) {
    auto h = historyWithJobs(1);
    ASSERT_EQ(putHistory(h), S_OK);
    // The checkpoint has to come before the edit: it marks the state with 2 decimals that Undo
    // goes back to, and Redo then brings back the 3.
    h->Checkpoint();
    h->Task()->setDecimals(3);
    // Putting the history has already raised the event, so the steps are counted from here.
    const int before = sink->count(eventid::OnDataChange);
    control.widget->findChild<QAction*>("Undo1")->trigger();
    EXPECT_EQ(h->Task()->Decimals(), 2);
    EXPECT_EQ(sink->count(eventid::OnDataChange), before + 1);
    control.widget->findChild<QAction*>("Redo1")->trigger();
    EXPECT_EQ(h->Task()->Decimals(), 3);
    EXPECT_EQ(sink->count(eventid::OnDataChange), before + 2);
}

TEST_F(TaskEditComTest, EventsOnlyReachAConnectedSink) {
    ASSERT_EQ(point->Unadvise(cookie), S_OK);
    // With the point dropped, TearDown does not try to disconnect the same cookie again.
    point.reset();
    sink->events.clear();
    ASSERT_EQ(putHistory(historyWithJobs(1)), S_OK);
    EXPECT_TRUE(sink->events.empty());
}

// The three pointers each hold the control, so the event is due only after the last one goes. The
// sink is left connected on purpose, or it would miss the event. Comparing the whole list also
// shows that nothing else was raised on the way.
TEST_F(TaskEditComTest, ReleasingTheControlRaisesOnDestroyOnce) {
    sink->events.clear();
    edit.reset();
    point.reset();
    control.object.reset();
    EXPECT_EQ(sink->events, std::vector<DISPID>{eventid::OnDestroy});
}

TEST_F(TaskEditComTest, FormPropertiesActOnTheForm) {
    auto* form = qobject_cast<QFrame*>(control.widget);
    auto* box = control.widget->findChild<QScrollArea*>("ScrollBox");
    ASSERT_TRUE(form && box);
    const struct {
        TxActiveFormBorderStyle style;
        bool framed;
        QFrame::Shadow shadow;
    } borders[] = {{afbSunken, true, QFrame::Sunken}, {afbRaised, true, QFrame::Raised},
                   {afbSingle, true, QFrame::Plain}, {afbNone, false, QFrame::Plain}};
    for (const auto& b : borders) {
        SCOPED_TRACE(b.style);
        ASSERT_EQ(edit->set_AxBorderStyle(b.style), S_OK);
        EXPECT_EQ(form->frameWidth() > 0, b.framed);
        // Without a frame the shadow has no visible meaning, so it is checked for framed styles
        // only.
        if (b.framed) {
            EXPECT_EQ(form->frameShadow(), b.shadow);
        }
    }
    // Scroll bars only with AutoScroll, when the form is smaller than its contents.
    control.widget->resize(60, 40);
    // The layout answers the resize in the event loop, so the scroll bar's state can be read only
    // after this.
    QApplication::processEvents();
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    ASSERT_EQ(edit->set_AutoScroll(VARIANT_TRUE), S_OK);
    QApplication::processEvents();
    EXPECT_TRUE(box->verticalScrollBar()->isVisible());
    // AutoSize holds the size the contents ask for until it is turned off.
    ASSERT_EQ(edit->set_AutoSize(VARIANT_TRUE), S_OK);
    // Equal minimum and maximum sizes pin the widget, so a resize from outside has no effect.
    // Turning AutoSize off must lift both limits, or the 300 x 200 below would not be reached.
    EXPECT_EQ(control.widget->minimumSize(), control.widget->maximumSize());
    EXPECT_EQ(control.widget->size(), box->widget()->sizeHint());
    ASSERT_EQ(edit->set_AutoSize(VARIANT_FALSE), S_OK);
    control.widget->resize(300, 200);
    EXPECT_EQ(control.widget->size(), QSize(300, 200));
}

// Goes through Invoke alone, as a script host would: first puts and gets with conversion, then
// each member that the type information lists, then methods, names and refused arguments. The puts
// stay in force, so later steps run on a control that has already been changed.
TEST_F(TaskEditComTest, InvokeReachesEveryMemberById) {
    ASSERT_EQ(putHistory(historyWithJobs(2)), S_OK);
    // Values written by a put and read back by the get.
    const struct {
        DISPID id;
        Variant put;
        Variant expected;
    } roundTrips[] = {
        {dispid::Visible, VariantBool{VARIANT_FALSE}, VariantBool{VARIANT_FALSE}},
        {dispid::Visible, int16_t{7}, VariantBool{VARIANT_TRUE}},  // any non-zero is true
        {dispid::AutoScroll, VariantBool{VARIANT_TRUE}, VariantBool{VARIANT_TRUE}},
        {dispid::AutoSize, int32_t{1}, VariantBool{VARIANT_TRUE}},
        {dispid::AxBorderStyle, int32_t{afbSunken}, int32_t{afbSunken}},
        {dispid::Caption, std::string("TaskEdit"), std::string("TaskEdit")},
        {dispid::Color, uint32_t{0x00FF8040}, uint32_t{0x00FF8040}},
        {dispid::KeyPreview, VariantBool{VARIANT_FALSE}, VariantBool{VARIANT_FALSE}},
        {dispid::PixelsPerInch, int32_t{120}, int32_t{120}},
        {dispid::PrintScale, int32_t{poPrintToFit}, int32_t{poPrintToFit}},
        {dispid::Scaled, VariantBool{VARIANT_TRUE}, VariantBool{VARIANT_TRUE}},
        {dispid::DropTarget, VariantBool{VARIANT_TRUE}, VariantBool{VARIANT_TRUE}},
        {dispid::HelpFile, std::string("help.txt"), std::string("help.txt")},
        {dispid::ScreenSnap, VariantBool{VARIANT_TRUE}, VariantBool{VARIANT_TRUE}},
        {dispid::SnapBuffer, int32_t{12}, int32_t{12}},
        {dispid::DoubleBuffered, VariantBool{VARIANT_TRUE}, VariantBool{VARIANT_TRUE}},
        {dispid::Enabled, VariantBool{VARIANT_FALSE}, VariantBool{VARIANT_FALSE}},
        {dispid::ZoomStyle, int32_t{zs200}, int32_t{zs200}},
    };
    for (const auto& c : roundTrips) {
        SCOPED_TRACE(findMember(c.id)->name);
        std::vector<Variant> args{c.put};
        ASSERT_EQ(edit->Invoke(c.id, InvokeKind::PropertyPut, args, nullptr), S_OK);
        std::vector<Variant> none;
        Variant got;
        ASSERT_EQ(edit->Invoke(c.id, InvokeKind::PropertyGet, none, &got), S_OK);
        // Variants are equal only if they hold the same type as well as the same value, so a 7 put
        // as int16_t has to come back as a real VariantBool.
        EXPECT_TRUE(got == c.expected);
    }
    // Every readable member answers; read-only members refuse a put.
    for (const MemberInfo& m : taskEditInterface().members) {
        SCOPED_TRACE(m.name);
        std::vector<Variant> none;
        Variant got;
        if (m.access & kGet) {
            EXPECT_EQ(edit->Invoke(m.dispid, InvokeKind::PropertyGet, none, &got), S_OK);
            // An empty answer would mean that the getter succeeded without filling in a result;
            // TaskHistory alone is exempt.
            EXPECT_FALSE(std::holds_alternative<std::monostate>(got) && m.dispid != dispid::TaskHistory);
        }
        if (m.kind == MemberKind::Property && !(m.access & kPut)) {
            // The put has its one argument, so a wrong count cannot be the reason for the refusal.
            std::vector<Variant> one{int32_t{0}};
            EXPECT_EQ(edit->Invoke(m.dispid, InvokeKind::PropertyPut, one, nullptr),
                      DISP_E_MEMBERNOTFOUND);
        }
    }
    std::vector<Variant> none;
    EXPECT_EQ(edit->Invoke(dispid::Refresh, InvokeKind::Method, none, nullptr), S_OK);
    EXPECT_EQ(edit->Invoke(4242, InvokeKind::Method, none, nullptr), DISP_E_MEMBERNOTFOUND);
    // ShowCut takes the job and the cut.
    EXPECT_EQ(edit->Invoke(dispid::ShowCut, InvokeKind::Method, none, nullptr), DISP_E_BADPARAMCOUNT);
    // Job 1 makes the second tab current, as jobs count from 0; a cut of -1 is accepted too.
    std::vector<Variant> jobAndCut{int32_t{1}, int32_t{-1}};
    EXPECT_EQ(edit->Invoke(dispid::ShowCut, InvokeKind::Method, jobAndCut, nullptr), S_OK);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    // The modal windows close as soon as they show.
    for (DISPID modal : {dispid::ShowSummary, dispid::ShowPropertyPage, dispid::ShowBands}) {
        // Invoke does not return while the window is open. The timer is set first and fires inside
        // the window's own event loop, where it can close it.
        QTimer::singleShot(0, [] {
            if (auto* w = QApplication::activeModalWidget()) w->close();
        });
        EXPECT_EQ(edit->Invoke(modal, InvokeKind::Method, none, nullptr), S_OK);
    }
    DISPID id = 0;
    // Names are matched without regard to case, as is usual for IDispatch: the lower-case spelling
    // finds TaskHistory.
    EXPECT_EQ(edit->GetIDsOfNames("taskhistory", &id), S_OK);
    EXPECT_EQ(id, dispid::TaskHistory);
    std::vector<Variant> wrong{std::string("yes")};
    EXPECT_EQ(edit->Invoke(dispid::Visible, InvokeKind::PropertyPut, wrong, nullptr),
              DISP_E_TYPEMISMATCH);
}

TEST_F(TaskEditComTest, FontIsBoundToTheFormsFont) {
    ComPtr<IFontDisp> font;
    ASSERT_EQ(edit->get_Font(font.put()), S_OK);
    // The size is put on the font object only and never handed back through a setter, yet the form
    // changes at once. A second font object then reads the same 14 from the form.
    ASSERT_EQ(font->put_Size(14), S_OK);
    EXPECT_EQ(control.widget->font().pointSizeF(), 14);
    ComPtr<IFontDisp> again;
    ASSERT_EQ(edit->get_Font(again.put()), S_OK);
    double size = 0;
    again->get_Size(&size);
    EXPECT_EQ(size, 14);
}

// Containers find the control by these identifiers, so a changed one breaks programs built against
// the old. New members go at the end, as the check on the last one shows.
TEST(TypeLibrary, DeclaresTheIdentifiersOfTheSurface) {
    const TypeLibInfo& lib = typeLibrary();
    EXPECT_EQ(lib.libid.toString(), "{B1C16FAE-E44C-4A62-9CA9-25FE8CC5CABD}");
    EXPECT_EQ(lib.coclass->clsid.toString(), "{95AE9746-A3CF-4010-B985-6E4DC92B4058}");
    EXPECT_EQ(taskEditInterface().iid.toString(), "{9D7A630C-294F-4602-884A-5FE779B18EF3}");
    EXPECT_EQ(taskEditEventsInterface().members.size(), 9u);
    EXPECT_EQ(taskEditInterface().members.size(), 28u);  // the original 26, ShowCut and ShowBands
    EXPECT_EQ(taskEditInterface().members.back().dispid, dispid::ShowBands);
    ASSERT_EQ(lib.enums.size(), 4u);
    // The position is checked as well as the value: the twelfth entry of the fourth enumeration.
    EXPECT_EQ(lib.enums[3].members[11].value, zsCustom);
}
