/*
 * Describes the control's type library in constant tables and wraps two shared model objects as
 * component objects. The tables build on each other: enum values feed the enum list, member rows
 * feed the two interfaces, and the library record gathers these with the class and the imports.
 * Accessors hand out references into the tables, and the two lookups turn a member id or a name
 * into its row. All table data is constant and lives as long as the library is loaded, so callers
 * neither free nor change it.
 */
#include "vornedit/control/vornedit_TLB.h"

#include <algorithm>
#include <cctype>

namespace vornedit {

using kw::com::ComPtr;
using kw::com::IUnknown;
using kw::com::ObjectBase;

namespace {

// The values are literals, so a change to the C++ enum of the same name does not reach this table;
// keep the two in step.
constexpr EnumMember kBorderStyle[] = {
    {"afbNone", 0}, {"afbSingle", 1}, {"afbSunken", 2}, {"afbRaised", 3}};
constexpr EnumMember kPrintScale[] = {{"poNone", 0}, {"poProportional", 1}, {"poPrintToFit", 2}};
constexpr EnumMember kMouseButton[] = {{"mbLeft", 0}, {"mbRight", 1}, {"mbMiddle", 2}};
constexpr EnumMember kZoomStyle[] = {
    {"zsFitPage", 0}, {"zsFitWidth", 1}, {"zsFitHeight", 2}, {"zs25", 3},
    {"zs50", 4},      {"zs75", 5},       {"zs100", 6},       {"zs150", 7},
    {"zs200", 8},     {"zs300", 9},      {"zs400", 10},      {"zsCustom", 11}};

// Member rows refer to these types by the name string, as "ZoomStyle" does, so a rename has to be
// made in both tables.
constexpr EnumInfo kEnums[] = {
    {"TxActiveFormBorderStyle", guid("{FF629765-5158-4D77-819A-F21CF699A64C}"), kBorderStyle},
    {"TxPrintScale", guid("{C06A0CF4-60BC-44CC-BF7D-5EA95D6C3317}"), kPrintScale},
    {"TxMouseButton", guid("{5B987CA0-4371-4598-94C4-6A7B31202964}"), kMouseButton},
    {"ZoomStyle", guid("{6017569F-856B-474F-9528-599765766302}"), kZoomStyle},
};

constexpr auto P = MemberKind::Property;
constexpr auto M = MemberKind::Method;
constexpr auto E = MemberKind::Event;

// The access flags mirror the setters of ITaskEdit: Active, AlignDisabled, VisibleDockClientCount
// and MaterSpecs have no setter and so carry kGet alone. Font is the one row with kPutRef,
// matching its second setter, _set_Font. Row order does not affect lookup, but ids and names must
// stay unique because the first match wins.
constexpr MemberInfo kTaskEditMembers[] = {
    {dispid::Visible, "Visible", "VARIANT_BOOL", P, kGet | kPut, false},
    {dispid::AutoScroll, "AutoScroll", "VARIANT_BOOL", P, kGet | kPut, false},
    {dispid::AutoSize, "AutoSize", "VARIANT_BOOL", P, kGet | kPut, false},
    {dispid::AxBorderStyle, "AxBorderStyle", "TxActiveFormBorderStyle", P, kGet | kPut, false},
    {dispid::Caption, "Caption", "BSTR", P, kGet | kPut, false},
    {dispid::Color, "Color", "OLE_COLOR", P, kGet | kPut, false},
    {dispid::Font, "Font", "IFontDisp", P, kGet | kPut | kPutRef, false},
    {dispid::KeyPreview, "KeyPreview", "VARIANT_BOOL", P, kGet | kPut, false},
    {dispid::PixelsPerInch, "PixelsPerInch", "long", P, kGet | kPut, false},
    {dispid::PrintScale, "PrintScale", "TxPrintScale", P, kGet | kPut, false},
    {dispid::Scaled, "Scaled", "VARIANT_BOOL", P, kGet | kPut, false},
    {dispid::Active, "Active", "VARIANT_BOOL", P, kGet, true},
    {dispid::DropTarget, "DropTarget", "VARIANT_BOOL", P, kGet | kPut, true},
    {dispid::HelpFile, "HelpFile", "BSTR", P, kGet | kPut, true},
    {dispid::ScreenSnap, "ScreenSnap", "VARIANT_BOOL", P, kGet | kPut, true},
    {dispid::SnapBuffer, "SnapBuffer", "long", P, kGet | kPut, true},
    {dispid::DoubleBuffered, "DoubleBuffered", "VARIANT_BOOL", P, kGet | kPut, true},
    {dispid::AlignDisabled, "AlignDisabled", "VARIANT_BOOL", P, kGet, true},
    {dispid::VisibleDockClientCount, "VisibleDockClientCount", "long", P, kGet, true},
    {dispid::Enabled, "Enabled", "VARIANT_BOOL", P, kGet | kPut, false},
    {dispid::TaskHistory, "TaskHistory", "ITaskHistory", P, kGet | kPut, false},
    {dispid::MaterSpecs, "MaterSpecs", "IMaterSpecCollection", P, kGet, false},
    {dispid::Refresh, "Refresh", "", M, kCall, false},
    {dispid::ZoomStyle, "ZoomStyle", "ZoomStyle", P, kGet | kPut, false},
    {dispid::ShowPropertyPage, "ShowPropertyPage", "", M, kCall, false},
    {dispid::ShowSummary, "ShowSummary", "", M, kCall, false},
    {dispid::ShowCut, "ShowCut", "", M, kCall, false},
    {dispid::ShowBands, "ShowBands", "", M, kCall, false},
};

// These rows are reached through the events interface only; neither findMember overload searches
// them.
constexpr MemberInfo kEventMembers[] = {
    {eventid::OnActivate, "OnActivate", "", E, kCall, false},
    {eventid::OnClick, "OnClick", "", E, kCall, false},
    {eventid::OnCreate, "OnCreate", "", E, kCall, false},
    {eventid::OnDblClick, "OnDblClick", "", E, kCall, false},
    {eventid::OnDestroy, "OnDestroy", "", E, kCall, false},
    {eventid::OnDeactivate, "OnDeactivate", "", E, kCall, false},
    {eventid::OnKeyPress, "OnKeyPress", "short*", E, kCall, false},
    {eventid::OnPaint, "OnPaint", "", E, kCall, false},
    {eventid::OnDataChange, "OnDataChange", "HRESULT", E, kCall, false},
};

// Positions matter: kCoClass and the two accessors below take the control's interface from index 0
// and its events from index 1. Add new interfaces after these.
constexpr InterfaceInfo kInterfaces[] = {
    {"ITaskEdit", IID_ITaskEdit, "Dispatch interface for TaskEdit Control", true, false,
     kTaskEditMembers},
    {"ITaskEditEvents", DIID_ITaskEditEvents, "Events interface for TaskEdit Control", false,
     true, kEventMembers},
};

constexpr CoClassInfo kCoClass = {"TaskEdit", CLSID_TaskEdit, "TaskEdit Control", true,
                                  &kInterfaces[0], &kInterfaces[1]};

// stdole supplies the standard IFontDisp and OLE_COLOR types that the member rows name.
constexpr ImportedLib kImports[] = {
    {"stdole", guid("{00020430-0000-0000-C000-000000000046}"), "2.0", "stdole2.tlb"},
    {"vorntask", LIBID_vorntask, "1.0", "vorntask.dll"},
};

constexpr TypeLibInfo kTypeLib = {"vornedit", "vornedit Library", LIBID_vornedit, 1, 0, 1033,
                                  true, kImports, kEnums, kInterfaces, &kCoClass};

// Compares names without regard to case, so "visible" finds "Visible".
bool sameName(const char* a, const std::string& b) {
    const std::string s(a);
    // The size test must come first: std::equal with three iterators reads as many characters from
    // b as s holds, and would run past a shorter b. "Visibl" has 6 characters against 7 and fails
    // here.
    return s.size() == b.size() &&
           std::equal(s.begin(), s.end(), b.begin(), [](char x, char y) {
               // The cast keeps characters above 127 from reaching tolower as negative values, for
               // which its behaviour is undefined.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Carries a task history across the component interface. Code holding the wrapper gets the shared
// pointer back through history(), and the model lives at least as long as the wrapper.
class TaskHistoryObject final : public ObjectBase, public ITaskHistoryObject {
public:
    explicit TaskHistoryObject(std::shared_ptr<kw::ITaskHistory> h) : h_(std::move(h)) {}
    KW_COM_OBJECT_IMPL
    std::shared_ptr<kw::ITaskHistory> history() const override { return h_; }

private:
    IUnknown* findInterface(const Guid& iid) override {
        // Both comparisons bind before the conditional, so either id yields this object and any
        // other yields null.
        return iid == kw::com::IID_IUnknown || iid == IID_ITaskHistory ? this : nullptr;
    }
    std::shared_ptr<kw::ITaskHistory> h_;
};

// Same arrangement as TaskHistoryObject, for the collection of material specs.
class MaterSpecObject final : public ObjectBase, public IMaterSpecObject {
public:
    explicit MaterSpecObject(std::shared_ptr<kw::IMaterSpecCollection> c) : c_(std::move(c)) {}
    KW_COM_OBJECT_IMPL
    std::shared_ptr<kw::IMaterSpecCollection> collection() const override { return c_; }

private:
    IUnknown* findInterface(const Guid& iid) override {
        return iid == kw::com::IID_IUnknown || iid == IID_IMaterSpecCollection ? this : nullptr;
    }
    std::shared_ptr<kw::IMaterSpecCollection> c_;
};

}  // namespace

const TypeLibInfo& typeLibrary() { return kTypeLib; }
const InterfaceInfo& taskEditInterface() { return kInterfaces[0]; }
const InterfaceInfo& taskEditEventsInterface() { return kInterfaces[1]; }

// Returns null for an unknown id, so callers must test the result before using it.
const MemberInfo* findMember(DISPID id) {
    for (const auto& m : kTaskEditMembers)
        if (m.dispid == id) return &m;
    return nullptr;
}

const MemberInfo* findMember(const std::string& name) {
    for (const auto& m : kTaskEditMembers)
        if (sameName(m.name, name)) return &m;
    return nullptr;
}

// Each call makes a new wrapper, so wrapping one history twice gives two distinct objects that
// share it. A null history still gives a non-null wrapper, whose history() is null.
ComPtr<IUnknown> wrapTaskHistory(std::shared_ptr<kw::ITaskHistory> history) {
    return ComPtr<IUnknown>(new TaskHistoryObject(std::move(history)));
}

ComPtr<IUnknown> wrapMaterSpecs(std::shared_ptr<kw::IMaterSpecCollection> specs) {
    return ComPtr<IUnknown>(new MaterSpecObject(std::move(specs)));
}

}  // namespace vornedit
