// Checks shared by the tests of every settings store.
#pragma once

#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kw::test {

// Section names the suite uses or may meet.
inline const std::vector<std::string> kSectionNames = {
    "vorn", "rawedit[3]", "partedit[12]", "Raws Editor", "中文 设置", "a/b\\c", "100%2F", "General", "[x]=y;z",
};

// Values that are easy to mangle in a text file.
inline const std::vector<std::string> kValues = {
    "", "  padded  ", "a,b", "@at", "line1\nline2", "中文", "=x;#y", "\"quoted\"", "-1",
};

// Writes a table of sections and values into write, then checks that read
// (the same store or one opened afterwards) returns every one of them.
inline void writeTable(SettingsStore& store)
{
    for (size_t s = 0; s < kSectionNames.size(); ++s) {
        for (size_t v = 0; v < kValues.size(); ++v)
            store.writeString(kSectionNames[s], "value " + std::to_string(v), kValues[v]);
        store.writeString(kSectionNames[s], kSectionNames[(s + 1) % kSectionNames.size()], "named like a section");
    }
    store.flush();
}

inline void expectTable(const SettingsStore& store)
{
    for (size_t s = 0; s < kSectionNames.size(); ++s) {
        SCOPED_TRACE(kSectionNames[s]);
        for (size_t v = 0; v < kValues.size(); ++v) {
            SCOPED_TRACE(kValues[v]);
            EXPECT_TRUE(store.contains(kSectionNames[s], "value " + std::to_string(v)));
            EXPECT_EQ(store.readString(kSectionNames[s], "value " + std::to_string(v), "absent"), kValues[v]);
        }
        EXPECT_EQ(store.readString(kSectionNames[s], kSectionNames[(s + 1) % kSectionNames.size()], ""),
                  "named like a section");
    }
    auto sections = store.sections();
    std::sort(sections.begin(), sections.end());
    auto expected = kSectionNames;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sections, expected);
}

// The typed helpers and the fallbacks, on an empty store.
inline void expectTypedValues(SettingsStore& store)
{
    EXPECT_EQ(store.readInt("taskedit", "absent", 7), 7);
    EXPECT_EQ(store.readString("absent section", "x", "fb"), "fb");
    EXPECT_FALSE(store.contains("taskedit", "absent"));
    store.writeInt("taskedit", "n", -12);
    EXPECT_EQ(store.readInt("taskedit", "n", 0), -12);
    store.writeBool("taskedit", "flag", true);
    EXPECT_EQ(store.readString("taskedit", "flag", ""), "1");
    EXPECT_TRUE(store.readBool("taskedit", "flag", false));
    store.writeBool("taskedit", "flag", false);
    EXPECT_EQ(store.readString("taskedit", "flag", ""), "0");
    EXPECT_FALSE(store.readBool("taskedit", "flag", true));

    struct Case {
        const char* text;
        int32_t asInt;  // with fallback 99
        int asBool;     // -1: the fallback
    };
    const Case cases[] = {
        {"12", 12, -1},          {" 7 ", 7, -1},     {"+3", 3, -1},         {"1", 1, 1},
        {"0", 0, 0},             {"true", 99, 1},    {"FALSE", 99, 0},      {"yes", 99, -1},
        {"1.5", 99, -1},         {"", 99, -1},       {"2147483648", 99, -1}, {"-2147483648", -2147483647 - 1, -1},
        {"12abc", 99, -1},       {"+-1", 99, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        store.writeString("typed", "v", c.text);
        EXPECT_EQ(store.readInt("typed", "v", 99), c.asInt);
        if (c.asBool >= 0) {
            EXPECT_EQ(store.readBool("typed", "v", c.asBool == 0), c.asBool == 1);
        } else {
            EXPECT_TRUE(store.readBool("typed", "v", true));
            EXPECT_FALSE(store.readBool("typed", "v", false));
        }
    }
    store.removeSection("typed");
    EXPECT_FALSE(store.contains("typed", "v"));
    EXPECT_TRUE(store.contains("taskedit", "n"));
}

}  // namespace kw::test
