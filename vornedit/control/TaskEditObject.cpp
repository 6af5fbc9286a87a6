/*
 * Puts the task editor form behind a COM-style component. A container asks the library for a class
 * factory, has it make a TaskEditObject and then calls typed properties and methods, or finds
 * members by name and runs them through Invoke. Invoke converts the arguments and ends in the same
 * typed methods, so both routes meet the same range checks. Methods that need the form go through
 * withForm, which fails once the form is gone. Events run the other way, from the form's callback
 * to events_ and on to the container's sink. The entry points at the end also write and remove the
 * registration records.
 */
#include "vornedit/control/TaskEditObject.h"

#include <QApplication>
#include <QWidget>
#include <dlfcn.h>
#include <functional>

#include "platform/ComRegistry.h"
#include "platform/UserSettingsStore.h"
#include "vornedit/control/QtCanvas.h"

namespace vornedit {

using namespace kw::com;

namespace {

// Converts a dispatch argument; throws ComError(DISP_E_TYPEMISMATCH) for a
// value of another kind.
bool argBool(const Variant& v) {
    // Plain integers are accepted next to real booleans, and any value but 0 counts as true: both
    // 1 and -1 give true. An unsigned 32-bit value, a text or an empty variant falls through to
    // the type error.
    if (auto* b = std::get_if<VariantBool>(&v)) return fromVariantBool(b->value);
    if (auto* i = std::get_if<int16_t>(&v)) return *i != 0;
    if (auto* i = std::get_if<int32_t>(&v)) return *i != 0;
    throw ComError(DISP_E_TYPEMISMATCH, "A boolean value is expected");
}

// An unsigned value keeps its 32 bits and may come out negative: 0x80000005 becomes -2147483643.
// The colour property counts on this, as it casts the result back to unsigned and gets 0x80000005
// again.
int32_t argInt(const Variant& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    if (auto* i = std::get_if<int16_t>(&v)) return *i;
    if (auto* u = std::get_if<uint32_t>(&v)) return static_cast<int32_t>(*u);
    throw ComError(DISP_E_TYPEMISMATCH, "An integer value is expected");
}

// Numbers are not turned into text here; anything but a string is a type error.
std::string argString(const Variant& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    throw ComError(DISP_E_TYPEMISMATCH, "A text value is expected");
}

// An empty variant stands for no object and gives null, which the caller has to handle. The
// pointer is borrowed: no reference is added, so it is good only as long as the variant that holds
// it.
IUnknown* argObject(const Variant& v) {
    if (std::holds_alternative<std::monostate>(v)) return nullptr;
    if (auto* p = std::get_if<ComPtr<IUnknown>>(&v)) return p->get();
    throw ComError(DISP_E_TYPEMISMATCH, "An object is expected");
}

// The font object handed to the container: it reads and writes the form's
// font for as long as the form lives.
class FontObject final : public ObjectBase, public IFontDisp {
public:
    // The QPointer turns null when the form is deleted. A container may hold the font object
    // longer than the form lives, and every read or write then answers E_UNEXPECTED instead of
    // touching a dead widget.
    explicit FontObject(QPointer<QWidget> w) : w_(std::move(w)) {}
    KW_COM_OBJECT_IMPL
    HRESULT get_Name(std::string* v) override { return get(v, [](const QFont& f) { return f.family().toStdString(); }); }
    HRESULT put_Name(const std::string& v) override { return put([&](QFont& f) { f.setFamily(QString::fromStdString(v)); }); }
    HRESULT get_Size(double* v) override { return get(v, [](const QFont& f) { return f.pointSizeF(); }); }
    HRESULT put_Size(double v) override { return put([&](QFont& f) { f.setPointSizeF(v); }); }
    HRESULT get_Bold(VARIANT_BOOL* v) override { return get(v, [](const QFont& f) { return toVariantBool(f.bold()); }); }
    HRESULT put_Bold(VARIANT_BOOL v) override { return put([&](QFont& f) { f.setBold(v != 0); }); }
    HRESULT get_Italic(VARIANT_BOOL* v) override { return get(v, [](const QFont& f) { return toVariantBool(f.italic()); }); }
    HRESULT put_Italic(VARIANT_BOOL v) override { return put([&](QFont& f) { f.setItalic(v != 0); }); }

private:
    // Reads one value from the form's font as it is now. Nothing is cached, so a font set
    // elsewhere shows up at the next read.
    template <class T, class F>
    HRESULT get(T* out, F read) {
        if (!out) return E_POINTER;
        if (!w_) return E_UNEXPECTED;
        *out = read(w_->font());
        return S_OK;
    }
    // QWidget::font gives no way to change the font in place, so a copy is taken, one attribute is
    // changed in it and the whole font is set again. The other attributes keep their values, and
    // Qt passes the new font on to the form's children.
    template <class F>
    HRESULT put(F change) {
        if (!w_) return E_UNEXPECTED;
        QFont f = w_->font();
        change(f);
        w_->setFont(f);
        return S_OK;
    }
    IUnknown* findInterface(const Guid& iid) override {
        return iid == IID_IUnknown || iid == IID_IFontDisp ? this : nullptr;
    }
    QPointer<QWidget> w_;
};

// Copies a font object's values into the form's font.
HRESULT copyFont(IFontDisp* from, QWidget& to) {
    // All four values are read before the form is touched, so a font object that fails halfway
    // leaves the form's font as it was. Only these four travel: the new font starts from the
    // family name, not from the form's old font, and an underline, for example, is not carried
    // over.
    if (!from) return E_POINTER;
    std::string name;
    double size = 0;
    VARIANT_BOOL bold = 0, italic = 0;
    if (FAILED(from->get_Name(&name)) || FAILED(from->get_Size(&size)) ||
        FAILED(from->get_Bold(&bold)) || FAILED(from->get_Italic(&italic)))
        return E_INVALIDARG;
    QFont f(QString::fromStdString(name));
    // QFont reports a point size of -1 when its size was set in pixels, and setPointSizeF does not
    // accept sizes of zero or less. In that case the new font keeps the default size that QFont
    // chose.
    if (size > 0) f.setPointSizeF(size);
    f.setBold(bold != 0);
    f.setItalic(italic != 0);
    to.setFont(f);
    return S_OK;
}

// The common end of the simple getters: a null out pointer gives E_POINTER, anything else is cast
// to the type the caller asked for and stored.
template <class T, class V>
HRESULT store(T* out, V value) {
    if (!out) return E_POINTER;
    *out = static_cast<T>(value);
    return S_OK;
}

class TaskEditFactory final : public ObjectBase, public IClassFactory {
public:
    KW_COM_OBJECT_IMPL
    HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** object) override {
        // The out pointer is cleared before anything can fail, so that the caller finds null and
        // not an old value after an error.
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        // Qt ends the process when a widget is built before the application object exists. The
        // test therefore comes before the TaskEditObject, whose constructor builds the form.
        return guarded(CLSID_TaskEdit, [&] {
            if (!QApplication::instance())
                throw std::runtime_error("The editor control needs a running application");
            // The local ComPtr owns the new object while the interface is looked up. If the object
            // does not know iid, it is destroyed on return together with its form; otherwise the
            // caller's reference keeps it alive.
            ComPtr<TaskEditObject> obj(new TaskEditObject(UserSettings()));
            return obj->QueryInterface(iid, object);
        });
    }
    // The lock goes to ObjectBase, the class that DllCanUnloadNow asks, and not to a field of this
    // factory.
    HRESULT LockServer(bool lock) override {
        ObjectBase::lockServer(lock);
        return S_OK;
    }

private:
    IUnknown* findInterface(const Guid& iid) override {
        return iid == IID_IUnknown || iid == IID_IClassFactory ? this : nullptr;
    }
};

// The path of this library, for its registration record.
std::string libraryPath() {
    // dladdr names the file that holds a given address. The address of an entry point of this very
    // library is passed, so the answer is the library's path and not that of the program that
    // loaded it. A result of 0 means failure.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DllGetClassObject), &info) == 0 || !info.dli_fname)
        throw std::runtime_error("Cannot tell where the editor control library lies");
    return info.dli_fname;
}

}  // namespace

// New controls keep their settings in this store, and the registration functions write and remove
// their records through it too.
std::shared_ptr<kw::SettingsStore> UserSettings() { return kw::makeUserSettingsStore(); }

// The form is built without a parent widget; SetParentWidget later puts it into the container's
// widget and shows it.
TaskEditObject::TaskEditObject(std::shared_ptr<kw::SettingsStore> settings)
    : form_(new TTaskEdit(nullptr, std::move(settings))),
      events_(static_cast<ITaskEdit&>(*this), DIID_ITaskEditEvents) {
    // The callback holds a bare pointer to this object, so it must not outlive it: the destructor
    // empties it before the form is deleted.
    form_->RaiseEvent = [this](DISPID id, std::vector<Variant>& args) { events_.fire(id, args); };
}

TaskEditObject::~TaskEditObject() {
    // A parent widget deletes its children, so the form may have gone before this object; then
    // nothing is left to do here.
    if (form_) {
        // The container hears of the form's end while its sink is connected.
        form_->FormDestroy();
        // FormDestroy has to run before this line, as it still needs the callback for its event.
        // After it, nothing the form does while it is being deleted can reach events_.
        form_->RaiseEvent = nullptr;
        delete form_.data();
    }
}

// Several base interfaces each bring an IUnknown, so the cast has to name one. IUnknown, IDispatch
// and ITaskEdit share the ITaskEdit pointer, which gives the object one fixed identity: COM
// clients compare IUnknown pointers to tell whether two interfaces belong to the same object.
IUnknown* TaskEditObject::findInterface(const Guid& iid) {
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_ITaskEdit)
        return static_cast<ITaskEdit*>(this);
    if (iid == IID_IConnectionPointContainer)
        return static_cast<IConnectionPointContainer*>(this);
    if (iid == IID_IWidgetControl) return static_cast<IWidgetControl*>(this);
    return nullptr;
}

// Every access to the form runs through here. The form is tested anew at each call because its
// parent widget can delete it between two calls. A missing form is thrown as an error inside
// guarded, which also surrounds the body, so the single methods need no test of their own.
template <class F>
HRESULT TaskEditObject::withForm(F&& body) {
    return guarded(CLSID_TaskEdit, [&]() -> HRESULT {
        if (!form_) throw std::runtime_error("The control's window no longer exists");
        return body(*form_);
    });
}

// --- form properties ---

HRESULT TaskEditObject::get_Visible(VARIANT_BOOL* v) {
    // Qt counts a widget as visible only when its ancestors are shown as well. A container that
    // sets Visible to true inside a hidden window therefore still reads false.
    return withForm([&](TTaskEdit& f) { return store(v, toVariantBool(f.isVisible())); });
}
HRESULT TaskEditObject::set_Visible(VARIANT_BOOL v) {
    return withForm([&](TTaskEdit& f) { f.setVisible(v != 0); return S_OK; });
}
HRESULT TaskEditObject::get_AutoScroll(VARIANT_BOOL* v) {
    return withForm([&](TTaskEdit& f) { return store(v, toVariantBool(f.autoScroll())); });
}
HRESULT TaskEditObject::set_AutoScroll(VARIANT_BOOL v) {
    return withForm([&](TTaskEdit& f) { f.setAutoScroll(v != 0); return S_OK; });
}
HRESULT TaskEditObject::get_AutoSize(VARIANT_BOOL* v) {
    return withForm([&](TTaskEdit& f) { return store(v, toVariantBool(f.autoSize())); });
}
HRESULT TaskEditObject::set_AutoSize(VARIANT_BOOL v) {
    return withForm([&](TTaskEdit& f) { f.setAutoSize(v != 0); return S_OK; });
}
HRESULT TaskEditObject::get_AxBorderStyle(TxActiveFormBorderStyle* v) {
    return withForm([&](TTaskEdit& f) { return store(v, f.borderStyle()); });
}
HRESULT TaskEditObject::set_AxBorderStyle(TxActiveFormBorderStyle v) {
    // Invoke casts any integer to the enumeration, so the range is tested here, before the value
    // gets to the form.
    if (v < afbNone || v > afbRaised) return E_INVALIDARG;
    return withForm([&](TTaskEdit& f) { f.setBorderStyle(v); return S_OK; });
}
HRESULT TaskEditObject::get_Caption(std::string* v) {
    return withForm([&](TTaskEdit& f) { return store(v, f.windowTitle().toStdString()); });
}
HRESULT TaskEditObject::set_Caption(const std::string& v) {
    return withForm([&](TTaskEdit& f) { f.setWindowTitle(QString::fromStdString(v)); return S_OK; });
}
HRESULT TaskEditObject::get_Color(OLE_COLOR* v) {
    return withForm([&](TTaskEdit& f) {
        // Packs the colour with red in the lowest byte, then green, then blue. Red 0x12, green
        // 0x34 and blue 0x56 give 0x563412. The alpha part of the Qt colour is dropped.
        const QColor c = f.palette().color(QPalette::Window);
        return store(v, static_cast<OLE_COLOR>(c.red() | (c.green() << 8) | (c.blue() << 16)));
    });
}
HRESULT TaskEditObject::set_Color(OLE_COLOR v) {
    return withForm([&](TTaskEdit& f) {
        QPalette p = f.palette();
        p.setColor(QPalette::Window, toQColor(v));
        f.setPalette(p);
        return S_OK;
    });
}
HRESULT TaskEditObject::get_Font(IFontDisp** v) {
    return withForm([&](TTaskEdit& f) {
        // The caller owns the reference taken here and has to release it. Each read makes a new
        // font object, but all of them work on the same form.
        if (!v) return E_POINTER;
        *v = new FontObject(QPointer<QWidget>(&f));
        (*v)->AddRef();
        return S_OK;
    });
}
// The values are copied and the object is not kept: later changes to the given font object do not
// reach the form. The by-reference form below does the same.
HRESULT TaskEditObject::set_Font(IFontDisp* v) {
    return withForm([&](TTaskEdit& f) { return copyFont(v, f); });
}
HRESULT TaskEditObject::_set_Font(IFontDisp** v) {
    // Two pointers can be null here: v itself is tested on the spot, *v inside copyFont.
    return withForm([&](TTaskEdit& f) { return v ? copyFont(*v, f) : E_POINTER; });
}
HRESULT TaskEditObject::get_KeyPreview(VARIANT_BOOL* v) {
    return withForm([&](TTaskEdit& f) { return store(v, toVariantBool(f.KeyPreview)); });
}
HRESULT TaskEditObject::set_KeyPreview(VARIANT_BOOL v) {
    return withForm([&](TTaskEdit& f) { f.KeyPreview = v != 0; return S_OK; });
}
// PixelsPerInch, PrintScale, Scaled, DropTarget, HelpFile, ScreenSnap, SnapBuffer and
// DoubleBuffered live in fields of this object. Setting one stores the value for the next read and
// does not touch the form, so they also answer after the form is gone.
HRESULT TaskEditObject::get_PixelsPerInch(int32_t* v) { return store(v, pixelsPerInch_); }
HRESULT TaskEditObject::set_PixelsPerInch(int32_t v) { pixelsPerInch_ = v; return S_OK; }
HRESULT TaskEditObject::get_PrintScale(TxPrintScale* v) { return store(v, printScale_); }
HRESULT TaskEditObject::set_PrintScale(TxPrintScale v) {
    if (v < poNone || v > poPrintToFit) return E_INVALIDARG;
    printScale_ = v;
    return S_OK;
}
HRESULT TaskEditObject::get_Scaled(VARIANT_BOOL* v) { return store(v, toVariantBool(scaled_)); }
HRESULT TaskEditObject::set_Scaled(VARIANT_BOOL v) { scaled_ = v != 0; return S_OK; }
HRESULT TaskEditObject::get_Active(VARIANT_BOOL* v) {
    return withForm([&](TTaskEdit& f) { return store(v, toVariantBool(f.isActiveWindow())); });
}
HRESULT TaskEditObject::get_DropTarget(VARIANT_BOOL* v) { return store(v, toVariantBool(dropTarget_)); }
HRESULT TaskEditObject::set_DropTarget(VARIANT_BOOL v) { dropTarget_ = v != 0; return S_OK; }
HRESULT TaskEditObject::get_HelpFile(std::string* v) { return store(v, helpFile_); }
HRESULT TaskEditObject::set_HelpFile(const std::string& v) { helpFile_ = v; return S_OK; }
HRESULT TaskEditObject::get_ScreenSnap(VARIANT_BOOL* v) { return store(v, toVariantBool(screenSnap_)); }
HRESULT TaskEditObject::set_ScreenSnap(VARIANT_BOOL v) { screenSnap_ = v != 0; return S_OK; }
HRESULT TaskEditObject::get_SnapBuffer(int32_t* v) { return store(v, snapBuffer_); }
HRESULT TaskEditObject::set_SnapBuffer(int32_t v) { snapBuffer_ = v; return S_OK; }
HRESULT TaskEditObject::get_DoubleBuffered(VARIANT_BOOL* v) { return store(v, toVariantBool(doubleBuffered_)); }
HRESULT TaskEditObject::set_DoubleBuffered(VARIANT_BOOL v) { doubleBuffered_ = v != 0; return S_OK; }
// Qt lays children out through layouts that are never suspended, and the
// control has no docking: both read as constants.
HRESULT TaskEditObject::get_AlignDisabled(VARIANT_BOOL* v) { return store(v, VARIANT_FALSE); }
HRESULT TaskEditObject::get_VisibleDockClientCount(int32_t* v) { return store(v, 0); }
HRESULT TaskEditObject::get_Enabled(VARIANT_BOOL* v) {
    // As with Visible, Qt's answer takes in the ancestors: the form reads as disabled while a
    // parent widget is disabled.
    return withForm([&](TTaskEdit& f) { return store(v, toVariantBool(f.isEnabled())); });
}
HRESULT TaskEditObject::set_Enabled(VARIANT_BOOL v) {
    return withForm([&](TTaskEdit& f) { f.setEnabled(v != 0); return S_OK; });
}

// --- the task ---

HRESULT TaskEditObject::get_TaskHistory(IUnknown** v) {
    return withForm([&](TTaskEdit& f) {
        // No history is a valid state and gives a null object with S_OK. Otherwise the history is
        // wrapped for the container, and detach hands the wrapper's reference to the caller.
        if (!v) return E_POINTER;
        *v = f.TaskHistory() ? wrapTaskHistory(f.TaskHistory()).detach() : nullptr;
        return S_OK;
    });
}

HRESULT TaskEditObject::set_TaskHistory(IUnknown* v) {
    return withForm([&](TTaskEdit& f) -> HRESULT {
        // Null does two things: it clears the form's history, which makes the control inert, and
        // it still returns E_POINTER with an error text. A caller that clears the history on
        // purpose has to expect this code.
        if (!v) {
            f.setTaskHistory(nullptr);
            SetErrorInfo(CLSID_TaskEdit, "No task history was given");
            return E_POINTER;
        }
        ComPtr<ITaskHistoryObject> h;
        // The object must offer ITaskHistory and hold a history. If either is missing, the form
        // keeps the history it had, unlike in the null case above.
        if (FAILED(v->QueryInterface(IID_ITaskHistory, h.out())) || !h || !h->history()) {
            SetErrorInfo(CLSID_TaskEdit, "The object is not a task history");
            return E_NOINTERFACE;
        }
        f.setTaskHistory(h->history());
        return S_OK;
    });
}

HRESULT TaskEditObject::get_MaterSpecs(IUnknown** v) {
    return withForm([&](TTaskEdit& f) {
        if (!v) return E_POINTER;
        *v = wrapMaterSpecs(f.MaterSpecs()).detach();
        return S_OK;
    });
}

HRESULT TaskEditObject::Refresh() {
    return withForm([](TTaskEdit& f) { f.Refresh(); return S_OK; });
}

HRESULT TaskEditObject::get_ZoomStyle(ZoomStyle* v) {
    return withForm([&](TTaskEdit& f) { return store(v, f.zoomStyle()); });
}

HRESULT TaskEditObject::set_ZoomStyle(ZoomStyle v) {
    return withForm([&](TTaskEdit& f) {
        // The dispatch route casts any integer to ZoomStyle, so the range has to be tested here.
        if (v < zsFitPage || v > zsCustom) return E_INVALIDARG;
        f.setZoomStyle(v);
        return S_OK;
    });
}

HRESULT TaskEditObject::ShowPropertyPage() {
    return withForm([](TTaskEdit& f) { f.ShowPropertyPage(); return S_OK; });
}

HRESULT TaskEditObject::ShowSummary() {
    return withForm([](TTaskEdit& f) { f.ShowSummary(); return S_OK; });
}

HRESULT TaskEditObject::ShowBands() {
    return withForm([](TTaskEdit& f) { f.ShowBands(); return S_OK; });
}

HRESULT TaskEditObject::ShowCut(int32_t job, int32_t cut) {
    return withForm([&](TTaskEdit& f) { f.ShowCut(job, cut); return S_OK; });
}

// --- dispatch ---

HRESULT TaskEditObject::GetIDsOfNames(const std::string& name, DISPID* id) {
    if (!id) return E_POINTER;
    // GetIDsOfNames and Invoke search the same member table, the one by name and the other by id,
    // so an id handed out here is one that Invoke knows. An unknown name leaves *id unchanged.
    const MemberInfo* m = findMember(name);
    if (!m) return DISP_E_UNKNOWNNAME;
    *id = m->dispid;
    return S_OK;
}

// Runs a member by its id. Methods are called directly and properties go on to invokeProperty. The
// argument readers throw ComError for a wrong type; it is caught here and becomes the return code,
// with its text as the error information. The methods have no return value, so *result stays as it
// was for them.
HRESULT TaskEditObject::Invoke(DISPID id, InvokeKind kind, std::vector<Variant>& args,
                               Variant* result) {
    const MemberInfo* m = findMember(id);
    if (!m) return DISP_E_MEMBERNOTFOUND;
    try {
        if (m->kind == MemberKind::Method) {
            if (kind != InvokeKind::Method) return DISP_E_MEMBERNOTFOUND;
            if (id == dispid::ShowCut) {
                // The count is tested before the arguments are indexed. They are read in
                // declaration order, first the job and then the cut: {2, -1} shows job 2 with no
                // cut selected.
                if (args.size() != 2) return DISP_E_BADPARAMCOUNT;
                return ShowCut(argInt(args[0]), argInt(args[1]));
            }
            if (!args.empty()) return DISP_E_BADPARAMCOUNT;
            switch (id) {
            case dispid::Refresh: return Refresh();
            case dispid::ShowPropertyPage: return ShowPropertyPage();
            case dispid::ShowSummary: return ShowSummary();
            case dispid::ShowBands: return ShowBands();
            default: return DISP_E_MEMBERNOTFOUND;
            }
        }
        // A property read may also come as a plain call without arguments.
        if (kind == InvokeKind::Method && args.empty()) kind = InvokeKind::PropertyGet;
        return invokeProperty(*m, kind, args, result);
    } catch (const ComError& e) {
        SetErrorInfo(CLSID_TaskEdit, e.what());
        return e.code();
    }
}

HRESULT TaskEditObject::invokeProperty(const MemberInfo& m, InvokeKind kind,
                                       std::vector<Variant>& args, Variant* result) {
    const bool get = kind == InvokeKind::PropertyGet;
    // Turns the kind of call into the access bit the member must have. A plain call that still has
    // arguments matches none and gives 0, which fails the test below whatever the member allows. A
    // put by reference on a member with only kGet and kPut is refused in the same way.
    const unsigned needed = get ? kGet
                            : kind == InvokeKind::PropertyPut    ? kPut
                            : kind == InvokeKind::PropertyPutRef ? kPutRef
                                                                 : 0u;
    if (!(m.access & needed)) return DISP_E_MEMBERNOTFOUND;
    // A read takes no argument, a put exactly one. This test has to come before args[0] is read.
    if (get ? !args.empty() : args.size() != 1) return DISP_E_BADPARAMCOUNT;
    // The copy holds its own reference to an object argument, so the bare pointer from argObject
    // stays good until the put is done.
    const Variant in = get ? Variant{} : args[0];

    // Each kind of value in one place: the getter's result goes to *result,
    // a put converts the argument.
    const auto boolProp = [&](HRESULT (TaskEditObject::*g)(VARIANT_BOOL*),
                              HRESULT (TaskEditObject::*p)(VARIANT_BOOL)) -> HRESULT {
        // The argument is brought to a bool first, so the setter sees just the two standard
        // values: an integer 5 arrives as VARIANT_TRUE.
        if (!get) return (this->*p)(toVariantBool(argBool(in)));
        VARIANT_BOOL v = 0;
        const HRESULT h = (this->*g)(&v);
        // VARIANT_BOOL is a plain 16-bit integer. Without the VariantBool wrapper the variant
        // would hold a number, and the caller could not tell it from a boolean. A null result
        // means that the caller does not want the value.
        if (SUCCEEDED(h) && result) *result = VariantBool{v};
        return h;
    };
    // Takes callables and not member pointers, because the enumeration properties have getters and
    // setters of their own types; the small lambdas in the switch convert them to and from
    // int32_t.
    const auto intProp = [&](auto g, auto p) -> HRESULT {
        if (!get) return p(argInt(in));
        int32_t v = 0;
        const HRESULT h = g(&v);
        if (SUCCEEDED(h) && result) *result = v;
        return h;
    };
    const auto textProp = [&](HRESULT (TaskEditObject::*g)(std::string*),
                              HRESULT (TaskEditObject::*p)(const std::string&)) -> HRESULT {
        if (!get) return (this->*p)(argString(in));
        std::string v;
        const HRESULT h = (this->*g)(&v);
        if (SUCCEEDED(h) && result) *result = v;
        return h;
    };
    const auto objectProp = [&](auto g, auto p) -> HRESULT {
        if (!get) return p(argObject(in));
        IUnknown* v = nullptr;
        // The getter hands over a counted reference. It either moves into *result, where adopt
        // takes it without adding another, or it is released when there is no place for it. Any
        // other way out would leak the object.
        const HRESULT h = g(&v);
        if (SUCCEEDED(h) && result) *result = ComPtr<IUnknown>::adopt(v);
        else if (v) v->Release();
        return h;
    };
    // Fills the put side of read-only integer and object properties, as the helpers need something
    // to call there. It gives the same answer as the access test above.
    const auto noPut = [](auto) -> HRESULT { return DISP_E_MEMBERNOTFOUND; };

    // Enumerations travel as 32-bit integers.
    switch (m.dispid) {
    case dispid::Visible: return boolProp(&TaskEditObject::get_Visible, &TaskEditObject::set_Visible);
    case dispid::AutoScroll: return boolProp(&TaskEditObject::get_AutoScroll, &TaskEditObject::set_AutoScroll);
    case dispid::AutoSize: return boolProp(&TaskEditObject::get_AutoSize, &TaskEditObject::set_AutoSize);
    case dispid::AxBorderStyle:
        return intProp(
            [&](int32_t* o) { TxActiveFormBorderStyle v; HRESULT h = get_AxBorderStyle(&v); *o = v; return h; },
            [&](int32_t v) { return set_AxBorderStyle(static_cast<TxActiveFormBorderStyle>(v)); });
    case dispid::Caption: return textProp(&TaskEditObject::get_Caption, &TaskEditObject::set_Caption);
    // Colours do not use intProp because they are unsigned: the result goes out as an OLE_COLOR,
    // while the put side accepts signed and unsigned integers alike.
    case dispid::Color:
        if (!get) return set_Color(static_cast<OLE_COLOR>(argInt(in)));
        {
            OLE_COLOR c = 0;
            const HRESULT h = get_Color(&c);
            if (SUCCEEDED(h) && result) *result = c;
            return h;
        }
    case dispid::Font:
        return objectProp(
            [&](IUnknown** o) {
                IFontDisp* f = nullptr;
                const HRESULT h = get_Font(&f);
                *o = f;
                return h;
            },
            [&](IUnknown* o) -> HRESULT {
                ComPtr<IFontDisp> f;
                // Here an empty variant and an object without IFontDisp are both type errors. The
                // null test must come first, since the lookup is a call on the object.
                if (!o || FAILED(o->QueryInterface(IID_IFontDisp, f.out())))
                    throw ComError(DISP_E_TYPEMISMATCH, "A font object is expected");
                IFontDisp* raw = f.get();
                // Both kinds of put end in copyFont; only the signature differs. The ComPtr f
                // keeps the font object alive during the call.
                return kind == InvokeKind::PropertyPutRef ? _set_Font(&raw) : set_Font(raw);
            });
    case dispid::KeyPreview: return boolProp(&TaskEditObject::get_KeyPreview, &TaskEditObject::set_KeyPreview);
    case dispid::PixelsPerInch:
        return intProp([&](int32_t* o) { return get_PixelsPerInch(o); },
                       [&](int32_t v) { return set_PixelsPerInch(v); });
    case dispid::PrintScale:
        return intProp(
            [&](int32_t* o) { TxPrintScale v; HRESULT h = get_PrintScale(&v); *o = v; return h; },
            [&](int32_t v) { return set_PrintScale(static_cast<TxPrintScale>(v)); });
    case dispid::Scaled: return boolProp(&TaskEditObject::get_Scaled, &TaskEditObject::set_Scaled);
    // Active has no setter. The null pointer is never called as long as the member's access bits
    // allow no put, since the test at the top then turns such calls away; AlignDisabled relies on
    // the same rule.
    case dispid::Active: return boolProp(&TaskEditObject::get_Active, nullptr);
    case dispid::DropTarget: return boolProp(&TaskEditObject::get_DropTarget, &TaskEditObject::set_DropTarget);
    case dispid::HelpFile: return textProp(&TaskEditObject::get_HelpFile, &TaskEditObject::set_HelpFile);
    case dispid::ScreenSnap: return boolProp(&TaskEditObject::get_ScreenSnap, &TaskEditObject::set_ScreenSnap);
    case dispid::SnapBuffer:
        return intProp([&](int32_t* o) { return get_SnapBuffer(o); },
                       [&](int32_t v) { return set_SnapBuffer(v); });
    case dispid::DoubleBuffered:
        return boolProp(&TaskEditObject::get_DoubleBuffered, &TaskEditObject::set_DoubleBuffered);
    case dispid::AlignDisabled: return boolProp(&TaskEditObject::get_AlignDisabled, nullptr);
    case dispid::VisibleDockClientCount:
        return intProp([&](int32_t* o) { return get_VisibleDockClientCount(o); }, noPut);
    case dispid::Enabled: return boolProp(&TaskEditObject::get_Enabled, &TaskEditObject::set_Enabled);
    // Putting an empty variant arrives as null and so clears the history, with the E_POINTER
    // answer described at set_TaskHistory.
    case dispid::TaskHistory:
        return objectProp([&](IUnknown** o) { return get_TaskHistory(o); },
                          [&](IUnknown* o) { return set_TaskHistory(o); });
    case dispid::MaterSpecs:
        return objectProp([&](IUnknown** o) { return get_MaterSpecs(o); }, noPut);
    case dispid::ZoomStyle:
        return intProp(
            [&](int32_t* o) { ZoomStyle v; HRESULT h = get_ZoomStyle(&v); *o = v; return h; },
            [&](int32_t v) { return set_ZoomStyle(static_cast<ZoomStyle>(v)); });
    default: return DISP_E_MEMBERNOTFOUND;
    }
}

// --- connection point and container ---

HRESULT TaskEditObject::FindConnectionPoint(const Guid& iid, IConnectionPoint** point) {
    if (!point) return E_POINTER;
    *point = nullptr;
    // The control has a single set of events; a request for another one gets the standard code and
    // a null pointer.
    if (iid != DIID_ITaskEditEvents) return CONNECT_E_NOCONNECTION;
    *point = &events_;
    // The point is a member of this object, not a separate allocation, but the caller still
    // receives a counted reference that it has to release.
    events_.AddRef();
    return S_OK;
}

HRESULT TaskEditObject::SetParentWidget(void* parent) {
    return withForm([&](TTaskEdit& f) {
        // Qt hides a widget when its parent changes, so show must follow. From now on the parent
        // owns the form and deletes it along with itself, which is why withForm and the destructor
        // test form_. The pointer must really be a QWidget*, as a void* carries no type to check.
        f.setParent(static_cast<QWidget*>(parent));
        f.show();
        return S_OK;
    });
}

HRESULT TaskEditObject::GetWidget(void** widget) {
    // The cast to QWidget* comes before the change to void*. The form has several base classes,
    // and the receiver can only cast back to the type that went in.
    return withForm([&](TTaskEdit& f) { return store(widget, static_cast<QWidget*>(&f)); });
}

}  // namespace vornedit

// --- library entry points ---

using namespace kw::com;

extern "C" HRESULT DllGetClassObject(const Guid* clsid, const Guid* iid, void** object) {
    if (!clsid || !iid || !object) return E_POINTER;
    *object = nullptr;
    // The library offers one class. For any other id the caller gets a null object and the code
    // that says so.
    if (*clsid != vornedit::CLSID_TaskEdit) return CLASS_E_CLASSNOTAVAILABLE;
    // A new factory is made at each call. The ComPtr drops it on return when the wanted interface
    // is unknown.
    ComPtr<vornedit::TaskEditFactory> f(new vornedit::TaskEditFactory);
    return f->QueryInterface(*iid, object);
}

// S_FALSE counts as a success code, so a caller has to compare with S_OK and not use SUCCEEDED to
// learn whether the library may be unloaded.
extern "C" HRESULT DllCanUnloadNow() { return ObjectBase::canUnload() ? S_OK : S_FALSE; }

extern "C" HRESULT DllRegisterServer() {
    return guarded(vornedit::CLSID_TaskEdit, [] {
        const auto store = vornedit::UserSettings();
        const auto& lib = vornedit::typeLibrary();
        // The path is found before the first write, so a failure here leaves the store as it was.
        const std::string path = vornedit::libraryPath();
        // The type library record goes in first because the class record below refers to it by id.
        // The version is joined with a dot: 2 and 3 would give "2.3".
        writeTypeLibRecord(*store, {lib.libid,
                                    std::to_string(lib.versionMajor) + "." +
                                        std::to_string(lib.versionMinor),
                                    lib.helpString, path, lib.controlLibrary});
        ClassRecord r;
        r.clsid = vornedit::CLSID_TaskEdit;
        r.name = lib.coclass->helpString;
        r.libraryPath = path;
        // Apartment threading keeps each object on the thread that made it. Qt needs this too, as
        // widgets may be used only on the application's GUI thread.
        r.threadingModel = "Apartment";
        r.control = true;
        r.miscStatus = 0x12000;  // simple frame, acts like a label
        r.toolboxBitmap = 4;
        r.typeLib = lib.libid;
        r.typeLibVersion = "1.0";
        writeClassRecord(*store, r);
        return S_OK;
    });
}

extern "C" HRESULT DllUnregisterServer() {
    return guarded(vornedit::CLSID_TaskEdit, [] {
        const auto store = vornedit::UserSettings();
        // Removal runs in the opposite order to registration: the class record goes first, so no
        // class is left pointing to a type library record that has been removed.
        removeClassRecord(*store, vornedit::CLSID_TaskEdit);
        removeTypeLibRecord(*store, vornedit::LIBID_vornedit);
        return S_OK;
    });
}
