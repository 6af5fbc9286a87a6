/*
 * Wraps the TaskEdit COM control as an EditorControl. The constructor creates the control, asks
 * for its ITaskEdit interface and connects an EventSink; from then on calls go in through
 * ITaskEdit and changes come back through the sink to the handler the host has set. Failing
 * results are turned into ComError on the way, so the host sees no HRESULT.
 */
#include "vorn/TaskEditControl.h"

#include <QPointer>
#include <QWidget>

#include "platform/ControlHost.h"
#include "vornedit/control/vornedit_TLB.h"

namespace vorn {
namespace {

using namespace kw::com;

// The host's event sink: the control calls it by member id.
class EventSink final : public ObjectBase, public IDispatch {
public:
    KW_COM_OBJECT_IMPL

    std::function<void()> dataChanged;

    HRESULT GetIDsOfNames(const std::string&, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    HRESULT Invoke(DISPID dispid, InvokeKind, std::vector<Variant>&, Variant*) override
    {
        // Other events, and a change that arrives while no handler is set, are accepted and
        // ignored.
        if (dispid == vornedit::eventid::OnDataChange && dataChanged)
            dataChanged();
        return S_OK;
    }

protected:
    IUnknown* findInterface(const Guid& iid) override
    {
        // The event interface is answered with the plain IDispatch pointer, because its events
        // arrive through Invoke.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == vornedit::DIID_ITaskEditEvents)
            return static_cast<IDispatch*>(this);
        return nullptr;
    }
};

// A failing call becomes an exception with the control's error text.
void check(HRESULT result, const char* what)
{
    if (SUCCEEDED(result))
        return;
    // The error object is optional. Without one the text is built from the name of the call, as in
    // "TaskEdit.Refresh failed".
    const auto info = GetErrorInfo();
    throw ComError(result, info ? info->description : std::string("TaskEdit.") + what + " failed");
}

class TaskEditControl final : public EditorControl {
public:
    TaskEditControl(QWidget* parent, const kw::SettingsStore& registry)
        : hosted_(createControl(vornedit::CLSID_TaskEdit, parent, registry)),
          widget_(hosted_.widget),
          edit_(hosted_.object.as<vornedit::ITaskEdit>(vornedit::IID_ITaskEdit)),
          sink_(new EventSink)
    {
        // A throw from here on skips the destructor, but the members built so far still release
        // what they hold.
        if (!edit_)
            throw ComError(E_NOINTERFACE, "The TaskEdit control offers no ITaskEdit interface");
        auto points = hosted_.object.as<IConnectionPointContainer>(IID_IConnectionPointContainer);
        if (!points || FAILED(points->FindConnectionPoint(vornedit::DIID_ITaskEditEvents, point_.put())) ||
            FAILED(point_->Advise(static_cast<IDispatch*>(sink_.get()), &cookie_)))
            throw ComError(CONNECT_E_CANNOTCONNECT, "Cannot connect to the TaskEdit control's events");
    }
    ~TaskEditControl() override
    {
        // The sink is reference-counted and may outlive this object. Clearing the handler first
        // means that no event can reach a host that is being destroyed.
        sink_->dataChanged = nullptr;
        if (point_)
            point_->Unadvise(cookie_);
    }

    QWidget* widget() override { return widget_; }
    void setTaskHistory(const std::shared_ptr<kw::ITaskHistory>& history) override
    {
        check(edit_->set_TaskHistory(vornedit::wrapTaskHistory(history).get()), "TaskHistory");
    }
    void refresh() override { check(edit_->Refresh(), "Refresh"); }
    void showPropertyPage() override { check(edit_->ShowPropertyPage(), "ShowPropertyPage"); }
    void showSummary() override { check(edit_->ShowSummary(), "ShowSummary"); }
    void showBands() override { check(edit_->ShowBands(), "ShowBands"); }
    void showCut(int job, int cut) override { check(edit_->ShowCut(job, cut), "ShowCut"); }
    void setDataChangeHandler(std::function<void()> handler) override { sink_->dataChanged = std::move(handler); }

private:
    // Must stay the first member: widget_ and edit_ are initialised from it, and members are
    // initialised in the order they are declared.
    HostedControl hosted_;
    // Becomes null by itself when the Qt parent deletes the widget first.
    QPointer<QWidget> widget_;
    ComPtr<vornedit::ITaskEdit> edit_;
    ComPtr<EventSink> sink_;
    ComPtr<IConnectionPoint> point_;
    // Filled in by Advise; Unadvise needs it to end that same connection.
    uint32_t cookie_ = 0;
};

}  // namespace

std::unique_ptr<EditorControl> createTaskEdit(QWidget* parent, const kw::SettingsStore& registry)
{
    return std::make_unique<TaskEditControl>(parent, registry);
}

}  // namespace vorn
