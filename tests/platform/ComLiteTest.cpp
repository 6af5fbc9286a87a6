/*
 * Exercises the small COM layer: the text form of GUIDs, the error slot, guarded calls, interface
 * lookup and events. The two helper classes are the two ends of an event connection: a Source owns
 * a connection point, a RecordingSink is advised on it, and fire() arrives in the sink's Invoke
 * with the event's id and arguments. The error slot belongs to the thread and outlives a test, so
 * a test that sets an error also takes it out again; the guarded test relies on starting with an
 * empty slot.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/ComLite.h"

using namespace kw::com;

// Braces are optional but must come as a pair, letters may be of either case, and formatting gives
// braces and capitals. The refused text with its first hyphen moved to the end still has the right
// length, so checking the length alone would let it through.
TEST(Guid, ParsesAndFormatsRoundTrip) {
    const struct {
        const char* text;
        bool valid;
        const char* formatted;
    } cases[] = {
        {"{95AE9746-A3CF-4010-B985-6E4DC92B4058}", true, "{95AE9746-A3CF-4010-B985-6E4DC92B4058}"},
        {"95ae9746-a3cf-4010-b985-6e4dc92b4058", true, "{95AE9746-A3CF-4010-B985-6E4DC92B4058}"},
        {"{00000000-0000-0000-C000-000000000046}", true, "{00000000-0000-0000-C000-000000000046}"},
        {"{95AE9746-A3CF-4010-B985-6E4DC92B405}", false, ""},
        {"{95AE9746-A3CF-4010-B985-6E4DC92B405G}", false, ""},
        {"{95AE9746A3CF-4010-B985-6E4DC92B4058-}", false, ""},
        {"95AE9746-A3CF-4010-B985-6E4DC92B4058}", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto g = Guid::parse(c.text);
        // Stops the test on a mismatch, because the dereference below needs a value whenever the
        // case is valid.
        ASSERT_EQ(g.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(g->toString(), c.formatted);
        }
    }
    // Being constexpr, this also proves that guid() can parse at compile time.
    constexpr Guid lit = guid("{95AE9746-A3CF-4010-B985-6E4DC92B4058}");
    EXPECT_EQ(lit, *Guid::parse("{95AE9746-A3CF-4010-B985-6E4DC92B4058}"));
    // The first group is held as one number, 0x95AE9746, while data4 holds single bytes, the last
    // being the final two digits, 58.
    EXPECT_EQ(lit.data1, 0x95AE9746u);
    EXPECT_EQ(lit.data4[7], 0x58);
}

TEST(ErrorInfo, IsPerThreadAndTakenOnce) {
    const Guid src = guid("{95AE9746-A3CF-4010-B985-6E4DC92B4058}");
    SetErrorInfo(src, "main thread failure");
    std::optional<ErrorInfo> seenByOther;
    // join() ends the other thread before its result is read, so seenByOther needs no lock.
    std::thread([&] { seenByOther = GetErrorInfo(); }).join();
    EXPECT_FALSE(seenByOther.has_value());
    auto info = GetErrorInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->description, "main thread failure");
    EXPECT_EQ(info->source, src);
    // The read above took the error out of the slot, so a second one finds nothing.
    EXPECT_FALSE(GetErrorInfo().has_value());
}

TEST(Guarded, TurnsExceptionIntoFailureWithText) {
    const Guid src{};
    EXPECT_EQ(guarded(src, [] { return S_OK; }), S_OK);
    EXPECT_FALSE(GetErrorInfo().has_value());
    // The return type must be spelled out: a lambda that only throws would otherwise be deduced to
    // return void.
    const HRESULT h = guarded(src, []() -> HRESULT { throw std::runtime_error("Raw index 7"); });
    EXPECT_TRUE(FAILED(h));
    auto info = GetErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->description, "Raw index 7");
}

namespace {

constexpr Guid IID_ITestEvents = guid("{0A692B07-DCD7-4C54-9888-33BF89043816}");

// A sink recording the member ids it receives; it answers as the events
// interface and as IDispatch.
class RecordingSink final : public ObjectBase, public IDispatch {
public:
    KW_COM_OBJECT_IMPL
    HRESULT GetIDsOfNames(const std::string&, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    HRESULT Invoke(DISPID id, InvokeKind, std::vector<Variant>& args, Variant*) override {
        calls.push_back(id);
        // Writes through the reference into the variable of whoever fired the event, which is how
        // a handler answers. In the test below, key goes from 'a' to 0.
        if (!args.empty())
            if (auto* r = std::get_if<Int16Ref>(&args[0])) *r->ref = 0;
        return S_OK;
    }
    std::vector<DISPID> calls;

private:
    // All three ids are answered with the IDispatch pointer, since the events interface has no
    // methods of its own here and its calls come through Invoke.
    IUnknown* findInterface(const Guid& iid) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_ITestEvents)
            return static_cast<IDispatch*>(this);
        return nullptr;
    }
};

// An object owning a connection point, as a control does.
class Source final : public ObjectBase, public IConnectionPointContainer {
public:
    KW_COM_OBJECT_IMPL
    HRESULT FindConnectionPoint(const Guid& iid, IConnectionPoint** p) override {
        if (!p) return E_POINTER;
        *p = nullptr;
        // The output was set to null before this check, so a caller asking for another interface
        // is not left with an old pointer.
        if (iid != IID_ITestEvents) return CONNECT_E_NOCONNECTION;
        *p = &point;
        // The caller gets a reference of its own; in the test cp holds it.
        point.AddRef();
        return S_OK;
    }
    SingleSinkConnectionPoint point{*this, IID_ITestEvents};

private:
    IUnknown* findInterface(const Guid& iid) override {
        if (iid == IID_IUnknown || iid == IID_IConnectionPointContainer)
            return static_cast<IConnectionPointContainer*>(this);
        return nullptr;
    }
};

}  // namespace

TEST(ConnectionPoint, DeliversEventsOnlyToTheConnectedSink) {
    // Compared again after the inner block, by which time its ComPtr variables have let go. A
    // reference too many would leave the count higher.
    const long before = ObjectBase::liveObjects();
    {
        ComPtr<Source> source(new Source);
        ComPtr<RecordingSink> sink(new RecordingSink);
        std::vector<Variant> none;
        // With no sink connected, firing gives S_FALSE, a success code that tells the event
        // reached nobody.
        EXPECT_EQ(source->point.fire(209, none), S_FALSE);

        ComPtr<IConnectionPoint> cp;
        ASSERT_EQ(source->FindConnectionPoint(IID_ITestEvents, cp.put()), S_OK);
        uint32_t cookie = 0;
        ASSERT_EQ(cp->Advise(static_cast<IDispatch*>(sink.get()), &cookie), S_OK);
        uint32_t second = 0;
        // The point takes one sink at a time, so even the same sink is refused a second
        // connection.
        EXPECT_EQ(cp->Advise(static_cast<IDispatch*>(sink.get()), &second), CONNECT_E_ADVISELIMIT);

        int16_t key = 'a';
        std::vector<Variant> args{Int16Ref{&key}};
        EXPECT_EQ(source->point.fire(207, args), S_OK);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(sink->calls, std::vector<DISPID>{207});

        // A wrong cookie must leave the connection alone; only the one from Advise ends it.
        EXPECT_EQ(cp->Unadvise(cookie + 1), CONNECT_E_NOCONNECTION);
        EXPECT_EQ(cp->Unadvise(cookie), S_OK);
        EXPECT_EQ(source->point.fire(209, none), S_FALSE);
        // Still the single call from before: event 209 was fired after the disconnection.
        EXPECT_EQ(sink->calls.size(), 1u);
        EXPECT_FALSE(ObjectBase::canUnload());
    }
    EXPECT_EQ(ObjectBase::liveObjects(), before);
}

TEST(ObjectBase, QueryInterfaceRefusesUnknownInterfaces) {
    ComPtr<RecordingSink> sink(new RecordingSink);
    // Starts as a non-null junk value, so finding null afterwards proves that the failed query
    // cleared it.
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(sink->QueryInterface(IID_IClassFactory, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(sink->QueryInterface(IID_IClassFactory, nullptr), E_POINTER);
    auto d = sink.as<IDispatch>(IID_IDispatch);
    EXPECT_TRUE(d);
}
