// The editor control's component surface: identifiers, enumerations, the
// interface ITaskEdit in the order of its function table, the event ids of
// ITaskEditEvents, and the type library description that names them all.
// Containers include this header; they need not link the control library.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "contract/TaskStore.h"
#include "platform/ComLite.h"
#include "vornedit/view/ZoomStyle.h"

namespace vornedit {

using kw::com::DISPID;
using kw::com::Guid;
using kw::com::guid;
using kw::com::HRESULT;
using kw::com::VARIANT_BOOL;
using OLE_COLOR = uint32_t;

inline constexpr Guid LIBID_vornedit = guid("{B1C16FAE-E44C-4A62-9CA9-25FE8CC5CABD}");
inline constexpr Guid LIBID_vorntask = guid("{6589F614-49A9-474E-9B19-797AF20045A6}");
inline constexpr Guid IID_ITaskEdit = guid("{9D7A630C-294F-4602-884A-5FE779B18EF3}");
inline constexpr Guid DIID_ITaskEditEvents = guid("{0A692B07-DCD7-4C54-9888-33BF89043816}");
inline constexpr Guid CLSID_TaskEdit = guid("{95AE9746-A3CF-4010-B985-6E4DC92B4058}");
inline constexpr Guid IID_ITaskHistory = guid("{79DFBF51-D9B2-4907-8099-64CEDAAC8253}");
inline constexpr Guid IID_IMaterSpecCollection = guid("{C54F772E-C590-43BF-98FF-534233B0E11D}");
inline constexpr Guid CLSID_CoMaterSpecCollection = guid("{3977DC16-9A77-48DA-A650-F5A441A97990}");
inline constexpr Guid IID_IFontDisp = guid("{BEF6E003-A874-101A-8BBA-00AA00300CAB}");

enum TxActiveFormBorderStyle : int32_t { afbNone = 0, afbSingle = 1, afbSunken = 2, afbRaised = 3 };
enum TxPrintScale : int32_t { poNone = 0, poProportional = 1, poPrintToFit = 2 };
enum TxMouseButton : int32_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// Member ids of ITaskEdit.
namespace dispid {
inline constexpr DISPID Visible = 201, AutoScroll = 202, AutoSize = 203, AxBorderStyle = 204,
    Caption = -518, Color = -501, Font = -512, KeyPreview = 205, PixelsPerInch = 206,
    PrintScale = 207, Scaled = 208, Active = 209, DropTarget = 210, HelpFile = 211,
    ScreenSnap = 212, SnapBuffer = 213, DoubleBuffered = 214, AlignDisabled = 215,
    VisibleDockClientCount = 216, Enabled = -514, TaskHistory = 217, MaterSpecs = 218,
    Refresh = 219, ZoomStyle = 220, ShowPropertyPage = 221, ShowSummary = 222, ShowCut = 223,
    ShowBands = 224;
}  // namespace dispid

// Member ids of ITaskEditEvents.
namespace eventid {
inline constexpr DISPID OnActivate = 201, OnClick = 202, OnCreate = 203, OnDblClick = 204,
    OnDestroy = 205, OnDeactivate = 206, OnKeyPress = 207, OnPaint = 208, OnDataChange = 209;
}  // namespace eventid

// A font object bound to the control's font.
class IFontDisp : public kw::com::IUnknown {
public:
    virtual HRESULT get_Name(std::string* v) = 0;
    virtual HRESULT put_Name(const std::string& v) = 0;
    virtual HRESULT get_Size(double* points) = 0;
    virtual HRESULT put_Size(double points) = 0;
    virtual HRESULT get_Bold(VARIANT_BOOL* v) = 0;
    virtual HRESULT put_Bold(VARIANT_BOOL v) = 0;
    virtual HRESULT get_Italic(VARIANT_BOOL* v) = 0;
    virtual HRESULT put_Italic(VARIANT_BOOL v) = 0;

protected:
    ~IFontDisp() = default;
};

// The task store's history and material list as component objects: the
// container wraps its objects in these to hand them to the control.
class ITaskHistoryObject : public kw::com::IUnknown {
public:
    virtual std::shared_ptr<kw::ITaskHistory> history() const = 0;

protected:
    ~ITaskHistoryObject() = default;
};

class IMaterSpecObject : public kw::com::IUnknown {
public:
    virtual std::shared_ptr<kw::IMaterSpecCollection> collection() const = 0;

protected:
    ~IMaterSpecObject() = default;
};

kw::com::ComPtr<kw::com::IUnknown> wrapTaskHistory(std::shared_ptr<kw::ITaskHistory> history);
kw::com::ComPtr<kw::com::IUnknown> wrapMaterSpecs(
    std::shared_ptr<kw::IMaterSpecCollection> specs);

// Dispatch interface for TaskEdit Control. Members in function-table order:
// a property takes its getter's slot and then its setter's.
class ITaskEdit : public kw::com::IDispatch {
public:
    virtual HRESULT get_Visible(VARIANT_BOOL* v) = 0;
    virtual HRESULT set_Visible(VARIANT_BOOL v) = 0;
    virtual HRESULT get_AutoScroll(VARIANT_BOOL* v) = 0;
    virtual HRESULT set_AutoScroll(VARIANT_BOOL v) = 0;
    virtual HRESULT get_AutoSize(VARIANT_BOOL* v) = 0;
    virtual HRESULT set_AutoSize(VARIANT_BOOL v) = 0;
    virtual HRESULT get_AxBorderStyle(TxActiveFormBorderStyle* v) = 0;
    virtual HRESULT set_AxBorderStyle(TxActiveFormBorderStyle v) = 0;
    virtual HRESULT get_Caption(std::string* v) = 0;
    virtual HRESULT set_Caption(const std::string& v) = 0;
    virtual HRESULT get_Color(OLE_COLOR* v) = 0;
    virtual HRESULT set_Color(OLE_COLOR v) = 0;
    virtual HRESULT get_Font(IFontDisp** v) = 0;
    virtual HRESULT set_Font(IFontDisp* v) = 0;
    virtual HRESULT _set_Font(IFontDisp** v) = 0;
    virtual HRESULT get_KeyPreview(VARIANT_BOOL* v) = 0;
    virtual HRESULT set_KeyPreview(VARIANT_BOOL v) = 0;
    virtual HRESULT get_PixelsPerInch(int32_t* v) = 0;
    virtual HRESULT set_PixelsPerInch(int32_t v) = 0;
    virtual HRESULT get_PrintScale(TxPrintScale* v) = 0;
    virtual HRESULT set_PrintScale(TxPrintScale v) = 0;
    virtual HRESULT get_Scaled(VARIANT_BOOL* v) = 0;
    virtual HRESULT set_Scaled(VARIANT_BOOL v) = 0;
    virtual HRESULT get_Active(VARIANT_BOOL* v) = 0;
    virtual HRESULT get_DropTarget(VARIANT_BOOL* v) = 0;
    virtual HRESULT set_DropTarget(VARIANT_BOOL v) = 0;
    virtual HRESULT get_HelpFile(std::string* v) = 0;
    virtual HRESULT set_HelpFile(const std::string& v) = 0;
    virtual HRESULT get_ScreenSnap(VARIANT_BOOL* v) = 0;
    virtual HRESULT set_ScreenSnap(VARIANT_BOOL v) = 0;
    virtual HRESULT get_SnapBuffer(int32_t* v) = 0;
    virtual HRESULT set_SnapBuffer(int32_t v) = 0;
    virtual HRESULT get_DoubleBuffered(VARIANT_BOOL* v) = 0;
    virtual HRESULT set_DoubleBuffered(VARIANT_BOOL v) = 0;
    virtual HRESULT get_AlignDisabled(VARIANT_BOOL* v) = 0;
    virtual HRESULT get_VisibleDockClientCount(int32_t* v) = 0;
    virtual HRESULT get_Enabled(VARIANT_BOOL* v) = 0;
    virtual HRESULT set_Enabled(VARIANT_BOOL v) = 0;
    virtual HRESULT get_TaskHistory(kw::com::IUnknown** v) = 0;
    virtual HRESULT set_TaskHistory(kw::com::IUnknown* v) = 0;
    virtual HRESULT get_MaterSpecs(kw::com::IUnknown** v) = 0;
    virtual HRESULT Refresh() = 0;
    virtual HRESULT get_ZoomStyle(ZoomStyle* v) = 0;
    virtual HRESULT set_ZoomStyle(ZoomStyle v) = 0;
    virtual HRESULT ShowPropertyPage() = 0;
    virtual HRESULT ShowSummary() = 0;
    // After the original members: shows job (zero-based) with cut as its
    // only selected cut (-1: none), for a container that lists the faults
    // of the layout check.
    virtual HRESULT ShowCut(int32_t job, int32_t cut) = 0;
    // Shows the task's edge bands dialog; each change in it is one undo step.
    virtual HRESULT ShowBands() = 0;

protected:
    ~ITaskEdit() = default;
};

// --- type library description ---

enum class MemberKind { Property, Method, Event };
enum Access : unsigned { kGet = 1, kPut = 2, kPutRef = 4, kCall = 8 };

struct MemberInfo {
    DISPID dispid;
    const char* name;
    const char* type;  // automation type name, "" for methods without result
    MemberKind kind;
    unsigned access;
    bool hidden;
};

struct EnumMember {
    const char* name;
    int32_t value;
};

struct EnumInfo {
    const char* name;
    Guid guid;
    std::span<const EnumMember> members;
};

struct InterfaceInfo {
    const char* name;
    Guid iid;
    const char* helpString;
    bool dual;        // dispatch and function table
    bool dispatchOnly;
    std::span<const MemberInfo> members;
};

struct CoClassInfo {
    const char* name;
    Guid clsid;
    const char* helpString;
    bool control;
    const InterfaceInfo* defaultInterface;
    const InterfaceInfo* defaultSource;
};

struct ImportedLib {
    const char* name;
    Guid libid;
    const char* version;
    const char* file;
};

struct TypeLibInfo {
    const char* name;
    const char* helpString;
    Guid libid;
    int versionMajor;
    int versionMinor;
    uint32_t lcid;
    bool controlLibrary;
    std::span<const ImportedLib> imports;
    // Declared in this order: three enumerations, the two interfaces, the
    // co-class, then the last enumeration.
    std::span<const EnumInfo> enums;
    std::span<const InterfaceInfo> interfaces;
    const CoClassInfo* coclass;
};

const TypeLibInfo& typeLibrary();
const InterfaceInfo& taskEditInterface();
const InterfaceInfo& taskEditEventsInterface();
// The member of ITaskEdit with that id, or null.
const MemberInfo* findMember(DISPID id);
// The id of the member of ITaskEdit with that name (any letter case).
const MemberInfo* findMember(const std::string& name);

}  // namespace vornedit
