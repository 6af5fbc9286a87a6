// A small component object layer: result codes, GUIDs, per-thread error
// information, reference-counted interfaces with QueryInterface, class
// factories, connection points and dispatch by member id. It lets a host
// create the editor control by class id from a shared library and talk to it
// through its interface table or by member ids, without any platform service.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kw::com {

using HRESULT = int32_t;
using DISPID = int32_t;

constexpr HRESULT hr(uint32_t code) { return static_cast<HRESULT>(code); }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = hr(0x80004001);
constexpr HRESULT E_NOINTERFACE = hr(0x80004002);
constexpr HRESULT E_POINTER = hr(0x80004003);
constexpr HRESULT E_FAIL = hr(0x80004005);
constexpr HRESULT E_UNEXPECTED = hr(0x8000FFFF);
constexpr HRESULT E_INVALIDARG = hr(0x80070057);
constexpr HRESULT E_OUTOFMEMORY = hr(0x8007000E);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = hr(0x80020003);
constexpr HRESULT DISP_E_TYPEMISMATCH = hr(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = hr(0x80020006);
constexpr HRESULT DISP_E_EXCEPTION = hr(0x80020009);
constexpr HRESULT DISP_E_BADPARAMCOUNT = hr(0x8002000E);
constexpr HRESULT CLASS_E_NOAGGREGATION = hr(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = hr(0x80040111);
constexpr HRESULT REGDB_E_CLASSNOTREG = hr(0x80040154);
constexpr HRESULT CONNECT_E_NOCONNECTION = hr(0x80040200);
constexpr HRESULT CONNECT_E_ADVISELIMIT = hr(0x80040201);
constexpr HRESULT CONNECT_E_CANNOTCONNECT = hr(0x80040202);
constexpr HRESULT SELFREG_E_CLASS = hr(0x80040201);

constexpr bool SUCCEEDED(HRESULT h) { return h >= 0; }
constexpr bool FAILED(HRESULT h) { return h < 0; }

// Automation booleans: 16 bits, -1 true and 0 false.
using VARIANT_BOOL = int16_t;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;
constexpr VARIANT_BOOL toVariantBool(bool b) { return b ? VARIANT_TRUE : VARIANT_FALSE; }
constexpr bool fromVariantBool(VARIANT_BOOL v) { return v != 0; }

struct Guid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4{};

    // Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces optional, any
    // letter case); nothing for any other text.
    static std::optional<Guid> parse(const std::string& text);
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case.
    std::string toString() const;

    friend bool operator==(const Guid&, const Guid&) = default;
};

namespace detail {
constexpr int hexDigit(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : throw std::invalid_argument("GUID literal: not a hex digit");
}
constexpr uint64_t hexAt(const char* s, int pos, int count) {
    uint64_t v = 0;
    for (int i = 0; i < count; ++i) v = v * 16 + static_cast<uint64_t>(hexDigit(s[pos + i]));
    return v;
}
}  // namespace detail

// A GUID written in source code as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
// evaluated at compile time, so a malformed literal does not build.
consteval Guid guid(const char (&s)[39]) {
    if (s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' || s[37] != '}')
        throw std::invalid_argument("GUID literal: bad layout");
    Guid g;
    g.data1 = static_cast<uint32_t>(detail::hexAt(s, 1, 8));
    g.data2 = static_cast<uint16_t>(detail::hexAt(s, 10, 4));
    g.data3 = static_cast<uint16_t>(detail::hexAt(s, 15, 4));
    constexpr int pos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) g.data4[static_cast<size_t>(i)] = static_cast<uint8_t>(detail::hexAt(s, pos[i], 2));
    return g;
}

// Error information of the current thread: the last failing call stores a
// description here, and the caller takes it.
struct ErrorInfo {
    Guid source;
    std::string description;
};
void SetErrorInfo(const Guid& source, const std::string& description);
// Returns and clears the current thread's error information.
std::optional<ErrorInfo> GetErrorInfo();
void ClearErrorInfo();

class IUnknown {
public:
    virtual HRESULT QueryInterface(const Guid& iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

inline constexpr Guid IID_IUnknown = guid("{00000000-0000-0000-C000-000000000046}");
inline constexpr Guid IID_IDispatch = guid("{00020400-0000-0000-C000-000000000046}");
inline constexpr Guid IID_IClassFactory = guid("{00000001-0000-0000-C000-000000000046}");
inline constexpr Guid IID_IConnectionPoint = guid("{B196B286-BAB4-101A-B69C-00AA00341D07}");
inline constexpr Guid IID_IConnectionPointContainer =
    guid("{B196B284-BAB4-101A-B69C-00AA00341D07}");
// Our own interface for showing a control inside a container's widget.
inline constexpr Guid IID_IWidgetControl = guid("{5E0B3F0A-6C1D-4E55-9D8B-2A4F0C7B9E11}");

// Holds one reference to an interface.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes a new reference.
    explicit ComPtr(T* p) : p_(p) { if (p_) p_->AddRef(); }
    ComPtr(const ComPtr& o) : ComPtr(o.p_) {}
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ComPtr& operator=(ComPtr o) noexcept { std::swap(p_, o.p_); return *this; }
    ~ComPtr() { if (p_) p_->Release(); }

    // Adopts a reference the caller already owns (an out-parameter's).
    static ComPtr adopt(T* p) { ComPtr c; c.p_ = p; return c; }

    T* get() const { return p_; }
    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p_ == b.p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { ComPtr().swapWith(*this); }
    // For out-parameters: releases the held reference first.
    void** out() { reset(); return reinterpret_cast<void**>(&p_); }
    T** put() { reset(); return &p_; }
    T* detach() { return std::exchange(p_, nullptr); }

    template <class U>
    ComPtr<U> as(const Guid& iid) const {
        ComPtr<U> r;
        if (p_) p_->QueryInterface(iid, r.out());
        return r;
    }

private:
    void swapWith(ComPtr& o) { std::swap(p_, o.p_); }
    T* p_ = nullptr;
};

// Reference counting for an object that implements interfaces; the last
// Release deletes it. A derived class answers QueryInterface through
// findInterface.
class ObjectBase {
public:
    virtual ~ObjectBase();
    uint32_t addRef() { return ++refs_; }
    uint32_t release();
    HRESULT query(const Guid& iid, void** object);

    // Objects alive in this module; a library may unload when it is 0 and no
    // lock is held.
    static long liveObjects();
    static void lockServer(bool lock);
    static bool canUnload();

protected:
    ObjectBase();
    // The interface pointer for iid already cast, or null.
    virtual IUnknown* findInterface(const Guid& iid) = 0;

private:
    std::atomic<uint32_t> refs_{0};
};

#define KW_COM_OBJECT_IMPL                                                                    \
    ::kw::com::HRESULT QueryInterface(const ::kw::com::Guid& iid, void** object) override { \
        return query(iid, object);                                                          \
    }                                                                                       \
    uint32_t AddRef() override { return addRef(); }                                         \
    uint32_t Release() override { return release(); }

// Automation values for dispatch calls and events. Int16Ref is an argument
// passed by reference: the callee may change the caller's value.
struct VariantBool {
    VARIANT_BOOL value = VARIANT_FALSE;
    friend bool operator==(VariantBool, VariantBool) = default;
};
struct Int16Ref {
    int16_t* ref = nullptr;
    friend bool operator==(Int16Ref, Int16Ref) = default;
};
using Variant = std::variant<std::monostate, VariantBool, int16_t, int32_t, uint32_t, double,
                             std::string, ComPtr<IUnknown>, Int16Ref>;

enum class InvokeKind { Method, PropertyGet, PropertyPut, PropertyPutRef };

class IDispatch : public IUnknown {
public:
    virtual HRESULT GetIDsOfNames(const std::string& name, DISPID* dispid) = 0;
    // args in the order of the member's parameters (not reversed).
    virtual HRESULT Invoke(DISPID dispid, InvokeKind kind, std::vector<Variant>& args,
                           Variant* result) = 0;

protected:
    ~IDispatch() = default;
};

class IClassFactory : public IUnknown {
public:
    virtual HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** object) = 0;
    virtual HRESULT LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

// An object that shows itself as a widget in a container: the container
// hands its parent widget over as an opaque pointer (a QWidget*).
class IWidgetControl : public IUnknown {
public:
    virtual HRESULT SetParentWidget(void* parent) = 0;
    virtual HRESULT GetWidget(void** widget) = 0;

protected:
    ~IWidgetControl() = default;
};

class IConnectionPoint : public IUnknown {
public:
    virtual HRESULT GetConnectionInterface(Guid* iid) = 0;
    virtual HRESULT Advise(IUnknown* sink, uint32_t* cookie) = 0;
    virtual HRESULT Unadvise(uint32_t cookie) = 0;

protected:
    ~IConnectionPoint() = default;
};

class IConnectionPointContainer : public IUnknown {
public:
    virtual HRESULT FindConnectionPoint(const Guid& iid, IConnectionPoint** point) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

// A connection point holding at most one sink: the container's event sink.
// It lives inside its owner and shares the owner's reference count.
class SingleSinkConnectionPoint final : public IConnectionPoint {
public:
    SingleSinkConnectionPoint(IUnknown& owner, const Guid& eventsIid);
    ~SingleSinkConnectionPoint();

    HRESULT QueryInterface(const Guid& iid, void** object) override;
    uint32_t AddRef() override { return owner_.AddRef(); }
    uint32_t Release() override { return owner_.Release(); }
    HRESULT GetConnectionInterface(Guid* iid) override;
    HRESULT Advise(IUnknown* sink, uint32_t* cookie) override;
    HRESULT Unadvise(uint32_t cookie) override;

    // The connected sink's dispatch interface, or null.
    IDispatch* sink() const { return sink_.get(); }
    // Calls the sink's member; S_FALSE when no sink is connected.
    HRESULT fire(DISPID dispid, std::vector<Variant>& args);

private:
    IUnknown& owner_;
    Guid eventsIid_;
    ComPtr<IDispatch> sink_;
    uint32_t cookie_ = 0;
    uint32_t nextCookie_ = 1;
};

// Runs body and turns an escaping exception into a failing result with the
// exception's text stored as the thread's error information.
template <class F>
HRESULT guarded(const Guid& source, F&& body) {
    try {
        ClearErrorInfo();
        return body();
    } catch (const std::exception& e) {
        SetErrorInfo(source, e.what());
        return E_FAIL;
    } catch (...) {
        SetErrorInfo(source, "Unknown error");
        return E_FAIL;
    }
}

// Thrown by helpers of containers; carries the failing result.
class ComError : public std::runtime_error {
public:
    ComError(HRESULT code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    HRESULT code() const { return code_; }

private:
    HRESULT code_;
};

// The signatures of a component library's exported entry points.
using DllGetClassObjectFn = HRESULT (*)(const Guid* clsid, const Guid* iid, void** object);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();

}  // namespace kw::com
