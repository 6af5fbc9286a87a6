/*
 * Runs the shared settings round-trip checks against the in-memory store, with a new store for
 * each test so that no value carries over.
 */
#include "platform/SettingsStore.h"
#include "tests/platform/SettingsRoundTrip.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(MemorySettingsStoreTest, KeepsEveryNameAndValue)
{
    auto store = makeMemorySettingsStore();
    test::writeTable(*store);
    test::expectTable(*store);
}

TEST(MemorySettingsStoreTest, TypedValuesAndFallbacks)
{
    auto store = makeMemorySettingsStore();
    test::expectTypedValues(*store);
}

}  // namespace
}  // namespace kw
