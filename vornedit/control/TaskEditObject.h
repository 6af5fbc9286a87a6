// The component object of the editor control: it implements ITaskEdit over
// the TTaskEdit widget, dispatches by member id, raises the widget's events
// to the container's connected sink, and shows the widget in a container.
#pragma once

#include <QPointer>
#include <memory>

#include "platform/ComLite.h"
#include "platform/SettingsStore.h"
#include "vornedit/control/TaskEditImpl1.h"
#include "vornedit/control/vornedit_TLB.h"

namespace vornedit {

using kw::com::ComPtr;
using kw::com::IUnknown;
using kw::com::Variant;

class TaskEditObject final : public kw::com::ObjectBase,
                             public ITaskEdit,
                             public kw::com::IConnectionPointContainer,
                             public kw::com::IWidgetControl {
public:
    explicit TaskEditObject(std::shared_ptr<kw::SettingsStore> settings);
    ~TaskEditObject() override;

    KW_COM_OBJECT_IMPL

    // The widget; null once its parent destroyed it.
    TTaskEdit* form() const { return form_; }

    // IDispatch
    HRESULT GetIDsOfNames(const std::string& name, DISPID* id) override;
    HRESULT Invoke(DISPID id, kw::com::InvokeKind kind, std::vector<Variant>& args,
                   Variant* result) override;

    // ITaskEdit
    HRESULT get_Visible(VARIANT_BOOL* v) override;
    HRESULT set_Visible(VARIANT_BOOL v) override;
    HRESULT get_AutoScroll(VARIANT_BOOL* v) override;
    HRESULT set_AutoScroll(VARIANT_BOOL v) override;
    HRESULT get_AutoSize(VARIANT_BOOL* v) override;
    HRESULT set_AutoSize(VARIANT_BOOL v) override;
    HRESULT get_AxBorderStyle(TxActiveFormBorderStyle* v) override;
    HRESULT set_AxBorderStyle(TxActiveFormBorderStyle v) override;
    HRESULT get_Caption(std::string* v) override;
    HRESULT set_Caption(const std::string& v) override;
    HRESULT get_Color(OLE_COLOR* v) override;
    HRESULT set_Color(OLE_COLOR v) override;
    HRESULT get_Font(IFontDisp** v) override;
    HRESULT set_Font(IFontDisp* v) override;
    HRESULT _set_Font(IFontDisp** v) override;
    HRESULT get_KeyPreview(VARIANT_BOOL* v) override;
    HRESULT set_KeyPreview(VARIANT_BOOL v) override;
    HRESULT get_PixelsPerInch(int32_t* v) override;
    HRESULT set_PixelsPerInch(int32_t v) override;
    HRESULT get_PrintScale(TxPrintScale* v) override;
    HRESULT set_PrintScale(TxPrintScale v) override;
    HRESULT get_Scaled(VARIANT_BOOL* v) override;
    HRESULT set_Scaled(VARIANT_BOOL v) override;
    HRESULT get_Active(VARIANT_BOOL* v) override;
    HRESULT get_DropTarget(VARIANT_BOOL* v) override;
    HRESULT set_DropTarget(VARIANT_BOOL v) override;
    HRESULT get_HelpFile(std::string* v) override;
    HRESULT set_HelpFile(const std::string& v) override;
    HRESULT get_ScreenSnap(VARIANT_BOOL* v) override;
    HRESULT set_ScreenSnap(VARIANT_BOOL v) override;
    HRESULT get_SnapBuffer(int32_t* v) override;
    HRESULT set_SnapBuffer(int32_t v) override;
    HRESULT get_DoubleBuffered(VARIANT_BOOL* v) override;
    HRESULT set_DoubleBuffered(VARIANT_BOOL v) override;
    HRESULT get_AlignDisabled(VARIANT_BOOL* v) override;
    HRESULT get_VisibleDockClientCount(int32_t* v) override;
    HRESULT get_Enabled(VARIANT_BOOL* v) override;
    HRESULT set_Enabled(VARIANT_BOOL v) override;
    HRESULT get_TaskHistory(IUnknown** v) override;
    HRESULT set_TaskHistory(IUnknown* v) override;
    HRESULT get_MaterSpecs(IUnknown** v) override;
    HRESULT Refresh() override;
    HRESULT get_ZoomStyle(ZoomStyle* v) override;
    HRESULT set_ZoomStyle(ZoomStyle v) override;
    HRESULT ShowPropertyPage() override;
    HRESULT ShowSummary() override;
    HRESULT ShowBands() override;
    HRESULT ShowCut(int32_t job, int32_t cut) override;

    // IConnectionPointContainer
    HRESULT FindConnectionPoint(const Guid& iid, kw::com::IConnectionPoint** point) override;

    // IWidgetControl
    HRESULT SetParentWidget(void* parent) override;
    HRESULT GetWidget(void** widget) override;

private:
    IUnknown* findInterface(const Guid& iid) override;
    // Runs body on the living form, trapping failures into error information.
    template <class F>
    HRESULT withForm(F&& body);
    HRESULT invokeProperty(const MemberInfo& m, kw::com::InvokeKind kind,
                           std::vector<Variant>& args, Variant* result);

    QPointer<TTaskEdit> form_;
    kw::com::SingleSinkConnectionPoint events_;
    // Values the form keeps for the container without acting on them (Qt
    // already shows the form at the screen's resolution: see the docs).
    int32_t pixelsPerInch_ = 96;
    TxPrintScale printScale_ = poProportional;
    bool scaled_ = false;
    bool dropTarget_ = false;
    std::string helpFile_;
    bool screenSnap_ = false;
    int32_t snapBuffer_ = 10;
    bool doubleBuffered_ = false;
};

// The settings store of the user, where the control keeps its column sets
// and dialog values and where registration records live.
std::shared_ptr<kw::SettingsStore> UserSettings();

}  // namespace vornedit

// Entry points of the control library: the only symbols it exports.
#define KW_ENTRY_POINT __attribute__((visibility("default")))
extern "C" {
KW_ENTRY_POINT kw::com::HRESULT DllGetClassObject(const kw::com::Guid* clsid,
                                                  const kw::com::Guid* iid, void** object);
KW_ENTRY_POINT kw::com::HRESULT DllCanUnloadNow();
KW_ENTRY_POINT kw::com::HRESULT DllRegisterServer();
KW_ENTRY_POINT kw::com::HRESULT DllUnregisterServer();
}
