/*
 * Implements GUID text conversion, the per-thread error slot, reference counting and a connection
 * point for one sink. Live objects and server locks are counted for the whole module, and
 * canUnload is true only when both counts are zero. A sink connects through Advise, gets its
 * events through fire and leaves with the cookie that Advise handed out.
 */
#include "platform/ComLite.h"

#include <cctype>
#include <cstdio>

namespace kw::com {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters because toupper is undefined for negative char values other than EOF.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads count hex digits at pos; false when one is not a hex digit.
bool readHex(const std::string& s, size_t pos, int count, uint64_t& value) {
    // The caller must make sure that count characters exist at pos, as no bounds are checked here.
    value = 0;
    for (int i = 0; i < count; ++i) {
        const int d = hexValue(s[pos + static_cast<size_t>(i)]);
        if (d < 0) return false;
        // "1F" gives 1, then 1 * 16 + 15 = 31.
        value = value * 16 + static_cast<uint64_t>(d);
    }
    return true;
}

// One slot per thread, so a failure on one thread never replaces the text of another.
thread_local std::optional<ErrorInfo> tErrorInfo;
std::atomic<long> gLiveObjects{0};
std::atomic<long> gServerLocks{0};

}  // namespace

std::optional<Guid> Guid::parse(const std::string& text) {
    std::string s = text;
    // 38 characters are the 36 of the bare form plus two braces; a single brace leaves a wrong
    // length and is rejected below.
    if (s.size() == 38 && s.front() == '{' && s.back() == '}') s = s.substr(1, 36);
    if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-')
        return std::nullopt;
    Guid g;
    uint64_t v = 0;
    if (!readHex(s, 0, 8, v)) return std::nullopt;
    g.data1 = static_cast<uint32_t>(v);
    if (!readHex(s, 9, 4, v)) return std::nullopt;
    g.data2 = static_cast<uint16_t>(v);
    if (!readHex(s, 14, 4, v)) return std::nullopt;
    g.data3 = static_cast<uint16_t>(v);
    // Starts of the eight byte pairs in the bare form; the step from 21 to 24 skips the hyphen at
    // 23.
    const size_t bytePos[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (size_t i = 0; i < 8; ++i) {
        if (!readHex(s, bytePos[i], 2, v)) return std::nullopt;
        g.data4[i] = static_cast<uint8_t>(v);
    }
    return g;
}

std::string Guid::toString() const {
    // 32 digits, 4 hyphens and 2 braces make 38 characters, plus the terminating null.
    char buf[39];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(data1), static_cast<unsigned>(data2),
                  static_cast<unsigned>(data3), data4[0], data4[1], data4[2], data4[3],
                  data4[4], data4[5], data4[6], data4[7]);
    return buf;
}

void SetErrorInfo(const Guid& source, const std::string& description) {
    tErrorInfo = ErrorInfo{source, description};
}

std::optional<ErrorInfo> GetErrorInfo() { return std::exchange(tErrorInfo, std::nullopt); }

void ClearErrorInfo() { tErrorInfo.reset(); }

// The reference count starts at 0, not 1, so a new object needs an addRef, for instance through
// query, before its first release.
ObjectBase::ObjectBase() { ++gLiveObjects; }

ObjectBase::~ObjectBase() { --gLiveObjects; }

uint32_t ObjectBase::release() {
    // The result is kept in a local because refs_ is gone after the delete; the atomic decrement
    // lets just one thread see 0.
    const uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
}

HRESULT ObjectBase::query(const Guid& iid, void** object) {
    if (!object) return E_POINTER;
    IUnknown* found = findInterface(iid);
    *object = found;
    // The caller's pointer has already been set to null by now.
    if (!found) return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}

long ObjectBase::liveObjects() { return gLiveObjects; }

// Calls must come in pairs, since an unreleased lock keeps canUnload false.
void ObjectBase::lockServer(bool lock) { lock ? ++gServerLocks : --gServerLocks; }

bool ObjectBase::canUnload() { return gLiveObjects == 0 && gServerLocks == 0; }

SingleSinkConnectionPoint::SingleSinkConnectionPoint(IUnknown& owner, const Guid& eventsIid)
    : owner_(owner), eventsIid_(eventsIid) {}

SingleSinkConnectionPoint::~SingleSinkConnectionPoint() = default;

HRESULT SingleSinkConnectionPoint::QueryInterface(const Guid& iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IConnectionPoint) {
        *object = static_cast<IConnectionPoint*>(this);
        // The count is the owner's, so holding the connection point keeps the owner alive.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT SingleSinkConnectionPoint::GetConnectionInterface(Guid* iid) {
    if (!iid) return E_POINTER;
    *iid = eventsIid_;
    return S_OK;
}

HRESULT SingleSinkConnectionPoint::Advise(IUnknown* sink, uint32_t* cookie) {
    if (!sink || !cookie) return E_POINTER;
    // A second sink is refused, not swapped in; the first must leave through Unadvise.
    if (sink_) return CONNECT_E_ADVISELIMIT;
    // The sink must speak the events interface; a plain dispatch interface
    // serves as well, since events are delivered by member id.
    ComPtr<IDispatch> d;
    // Whichever query succeeds, the pointer is used as an IDispatch, so the events interface must
    // be derived from it.
    if (FAILED(sink->QueryInterface(eventsIid_, d.out())) &&
        FAILED(sink->QueryInterface(IID_IDispatch, d.out())))
        return CONNECT_E_CANNOTCONNECT;
    sink_ = std::move(d);
    // The first sink gets 1 and the next one 2, so a cookie from an earlier connection does not
    // end the present one.
    cookie_ = nextCookie_++;
    *cookie = cookie_;
    return S_OK;
}

HRESULT SingleSinkConnectionPoint::Unadvise(uint32_t cookie) {
    // After a disconnect, the missing sink rejects even cookie 0, which cookie_ is reset to.
    if (!sink_ || cookie != cookie_) return CONNECT_E_NOCONNECTION;
    sink_.reset();
    cookie_ = 0;
    return S_OK;
}

HRESULT SingleSinkConnectionPoint::fire(DISPID dispid, std::vector<Variant>& args) {
    if (!sink_) return S_FALSE;
    // The sink may unadvise from inside its handler; keep it alive meanwhile.
    ComPtr<IDispatch> keep = sink_;
    // The handler can change the caller's values through an Int16Ref in args; the null result
    // means that no return value is asked for.
    return keep->Invoke(dispid, InvokeKind::Method, args, nullptr);
}

}  // namespace kw::com
