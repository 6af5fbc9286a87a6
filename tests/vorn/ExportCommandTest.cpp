/*
 * Checks the mapping from an output file name to the program call that exports it, as a table of
 * names with the expected program, argument list and saw flag. Names with no known extension must
 * give no call at all.
 */
#include <gtest/gtest.h>

#include "vorn/ExportCommand.h"

namespace {

using Arguments = std::vector<std::string>;

// The extension, in any case, picks the program and its options; faults
// are let through to the drawings for the saw only when allowed.
TEST(ExportCommand, TheExtensionChoosesTheProgramAndItsOptions) {
    // The first row allows faults, yet its arguments carry no --allow-faults: the option goes to
    // vornprint alone.
    const struct {
        const char* out;
        bool allowFaults;
        const char* program;
        Arguments arguments;
        bool forTheSaw;
    } cases[] = {
        {"a/plan.xlsx", true, "csvout", {"--batch", "--layout", "--", "t.vnt", "a/plan.xlsx"}, false},
        {"plan.CSV", false, "csvout", {"--batch", "--layout", "--", "t.vnt", "plan.CSV"}, false},
        {"plan.pdf", false, "vornprint", {"--batch", "--", "t.vnt", "plan.pdf"}, true},
        {"plan.Dxf", true, "vornprint", {"--batch", "--allow-faults", "--", "t.vnt", "plan.Dxf"}, true},
        {"plan.svg", false, "vornprint", {"--batch", "--", "t.vnt", "plan.svg"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        const auto call = vorn::ExportCallFor("t.vnt", c.out, c.allowFaults);
        ASSERT_TRUE(call);
        EXPECT_EQ(call->program, c.program);
        EXPECT_EQ(call->arguments, c.arguments);
        EXPECT_EQ(call->forTheSaw, c.forTheSaw);
    }
    // Only the last extension of the file name itself counts, so neither a folder called "my.xlsx"
    // nor a trailing ".bak" qualifies.
    for (const char* other : {"plan.txt", "plan", "my.xlsx/plan", "plan.xlsx.bak"})
        EXPECT_FALSE(vorn::ExportCallFor("t.vnt", other, false)) << other;
}

}  // namespace
