// The captions the layout view shows follow the parts grid as it is now.
#include "vornedit/logic/CutCaption.h"

#include <gtest/gtest.h>

#include "vornedit/logic/LogicEdit.h"

namespace vornedit {
namespace {

// A shelf cut while it was part 1, then a door inserted before it in the
// grid and the shelf renamed over two lines; a group of two doors; a group of mixed parts.
TEST(CutCaptionTest, ShowsThePartsNumberAndNameAsTheyAreNow)
{
    const auto task = kw::CoTask::Create();
    task->Parts()->Add()->setName("Shelf");
    const auto job = task->Jobs()->Add();
    const auto cuts = job->Cuts();
    const auto shelf = cuts->Add();
    shelf->setPartIndex(0);
    shelf->setCaption("1-Shelf");
    task->Parts()->Insert(0)->setName("Door");
    task->Parts()->Item(1)->setName("Wall\r\nshelf");
    struct Cut {
        int32_t part, role, group;
        const char* caption;
    };
    for (const Cut& c : {Cut{0, kLeaderOfOnePart, 1, "1:Door X 2"}, Cut{0, kGroupMember, 1, "1:Door"},
                         Cut{1, kLeaderOfMixedParts, 3, "1"}}) {
        const auto cut = cuts->Add();
        cut->setPartIndex(c.part);
        cut->setGroupRole(c.role);
        cut->setGroupId(c.group);
        cut->setCaption(c.caption);
    }
    EXPECT_EQ(ShownCaption(*task, *cuts, 0), "2-Wall shelf");
    EXPECT_EQ(ShownCaption(*task, *cuts, 1), "1-Door X 2");
    EXPECT_EQ(ShownCaption(*task, *cuts, 3), "1");
}

}  // namespace
}  // namespace vornedit
