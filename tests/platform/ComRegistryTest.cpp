/*
 * Checks the registration records of COM classes and type libraries, and how creating an object
 * reports what goes wrong. Records are written to a settings store, found again by their GUID and
 * removed by it. createInstance starts from the class record in the same store and goes on to the
 * library it names. Each test makes its own store in memory, so no record passes from one test to
 * another.
 */
#include <gtest/gtest.h>

#include "platform/ComLibrary.h"
#include "platform/ComRegistry.h"

using namespace kw::com;

namespace {
constexpr Guid kClsid = guid("{95AE9746-A3CF-4010-B985-6E4DC92B4058}");
constexpr Guid kLibid = guid("{B1C16FAE-E44C-4A62-9CA9-25FE8CC5CABD}");
}  // namespace

TEST(ComRegistry, ClassRecordRoundTripAndRemoval) {
    auto store = kw::makeMemorySettingsStore();
    EXPECT_FALSE(readClassRecord(*store, kClsid));
    ClassRecord r;
    r.clsid = kClsid;
    r.name = "TaskEdit Control";
    r.libraryPath = "lib/vornedit.so";
    r.threadingModel = "Apartment";
    r.control = true;
    r.miscStatus = 0x12000;
    r.toolboxBitmap = 4;
    r.typeLib = kLibid;
    r.typeLibVersion = "1.0";
    writeClassRecord(*store, r);
    const auto back = readClassRecord(*store, kClsid);
    // Ends the test when no record came back, as the checks below dereference it.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, r.name);
    EXPECT_EQ(back->libraryPath, r.libraryPath);
    EXPECT_EQ(back->threadingModel, "Apartment");
    EXPECT_TRUE(back->control);
    EXPECT_EQ(back->miscStatus, 0x12000u);
    EXPECT_EQ(back->toolboxBitmap, 4);
    EXPECT_EQ(back->typeLib, kLibid);
    EXPECT_EQ(back->typeLibVersion, "1.0");
    removeClassRecord(*store, kClsid);
    EXPECT_FALSE(readClassRecord(*store, kClsid));
}

TEST(ComRegistry, TypeLibRecordRoundTrip) {
    auto store = kw::makeMemorySettingsStore();
    // The braces fill the record by position, so reordering its fields would change what is stored
    // here.
    writeTypeLibRecord(*store, {kLibid, "1.0", "vornedit Library", "lib/vornedit.so", true});
    const auto back = readTypeLibRecord(*store, kLibid);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->helpString, "vornedit Library");
    EXPECT_TRUE(back->control);
    removeTypeLibRecord(*store, kLibid);
    EXPECT_FALSE(readTypeLibRecord(*store, kLibid));
}

// The cases fail one step further each time: no record, a library that cannot be loaded, and one
// that loads but lacks the entry point. The last two share an error code, so only the message
// tells them apart.
TEST(ComLibrary, FailuresNameTheClassOrLibrary) {
    auto store = kw::makeMemorySettingsStore();
    const struct {
        const char* library;  // null: not registered
        HRESULT code;
        const char* message;
    } cases[] = {
        {nullptr, REGDB_E_CLASSNOTREG, "is not registered"},
        {"no-such-library.so", CLASS_E_CLASSNOTAVAILABLE, "Cannot load library 'no-such-library.so'"},
        // The C library is loadable but serves no classes.
        {"libc.so.6", CLASS_E_CLASSNOTAVAILABLE, "has no entry point DllGetClassObject"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The cases share one store, so the record of the case before must go; in the first round
        // there is nothing to remove.
        removeClassRecord(*store, kClsid);
        if (c.library) {
            ClassRecord r;
            r.clsid = kClsid;
            r.libraryPath = c.library;
            writeClassRecord(*store, r);
        }
        try {
            createInstance(*store, kClsid, IID_IUnknown);
            // Reached only when createInstance does not throw; without it a missing error would
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ComError& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
