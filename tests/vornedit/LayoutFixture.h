// A task in the store with helper verbs to lay out raws, parts, jobs, cuts
// and spaces, and a history that counts checkpoints, for tests of the edit
// logic.
#pragma once

#include "contract/TaskStore.h"
#include "vornedit/logic/LayoutGeometry.h"
#include "vornedit/logic/LogicEdit.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace vornedit {

inline std::ostream& operator<<(std::ostream& os, const Rect& r)
{
    return os << "(" << r.x << ", " << r.y << ", " << r.xSize << ", " << r.ySize << ")";
}

class CountingHistory final : public kw::ITaskHistory {
public:
    std::shared_ptr<kw::ITask> task = kw::CoTask::Create();
    int checkpoints = 0;

    std::shared_ptr<kw::ITask> Task() const override { return task; }
    void Checkpoint() override { ++checkpoints; }
    bool Undo() override { return false; }
    bool Redo() override { return false; }
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    void MarkSaved() override {}
    bool Modified() const override { return false; }
};

// Direction flags of a part, as a mask of direction codes.
inline constexpr int kAllowXYAndYX = kw::kDirXY | kw::kDirYX;

class LayoutFixture : public ::testing::Test {
protected:
    LayoutFixture() { logic.TaskHistory = history; }

    kw::ITask& task() { return *history->task; }

    int addRaw(int32_t xSize, int32_t ySize, int32_t zSize = 18, int32_t kerf = 4)
    {
        const auto raw = task().Raws()->Add();
        raw->setXSize(xSize);
        raw->setYSize(ySize);
        raw->setZSize(zSize);
        raw->setCutWidth(kerf);
        return task().Raws()->Count() - 1;
    }

    int addPart(const std::string& name, int32_t xSize, int32_t ySize, int32_t zSize = 18,
                int allowed = kAllowXYAndYX)
    {
        const auto part = task().Parts()->Add();
        part->setName(name);
        part->setXSize(xSize);
        part->setYSize(ySize);
        part->setZSize(zSize);
        part->setDirXY(allowed & kw::kDirXY);
        part->setDirYX(allowed & kw::kDirYX);
        part->setDirXZ(allowed & kw::kDirXZ);
        part->setDirZX(allowed & kw::kDirZX);
        part->setDirYZ(allowed & kw::kDirYZ);
        part->setDirZY(allowed & kw::kDirZY);
        return task().Parts()->Count() - 1;
    }

    // Adds an empty job and makes it current.
    int addJob(int32_t repeat = 1)
    {
        const auto job = task().Jobs()->Add();
        job->setRepeat(repeat);
        const int index = task().Jobs()->Count() - 1;
        EXPECT_TRUE(logic.SetCurrentJob(index));
        return index;
    }

    // Drags the raw onto the current job as the control does.
    void layRaw(int raw)
    {
        ASSERT_TRUE(logic.BeginRawDrag(raw));
        ASSERT_TRUE(logic.DropRawOnJob()) << logic.LastError;
    }

    // A job of its own with a raw of xSize x ySize laid into it.
    void layoutOn(int32_t xSize, int32_t ySize, int32_t kerf = 4)
    {
        addJob();
        layRaw(addRaw(xSize, ySize, 18, kerf));
    }

    std::shared_ptr<kw::IJob> job() { return task().Jobs()->Item(logic.CurrentJob); }
    std::shared_ptr<kw::ICut> cut(int i) { return job()->Cuts()->Item(i); }

    // Puts a cut of part straight into the current job's list.
    int addCut(int part, Rect r, int32_t placeState, bool selected = false)
    {
        const auto c = job()->Cuts()->Add();
        c->setPartIndex(part);
        c->setX(r.x);
        c->setY(r.y);
        c->setXSize(r.xSize);
        c->setYSize(r.ySize);
        c->setPlaceState(placeState);
        c->setSelected(selected ? 1 : 0);
        c->setCaption(std::to_string(part + 1) + ":" + task().Parts()->Item(part)->Name());
        return job()->Cuts()->Count() - 1;
    }

    void setSpaces(const std::vector<Rect>& rects)
    {
        const auto list = job()->Spaces();
        while (list->Count() > 0)
            list->Delete(0);
        for (const Rect& r : rects)
            appendSpace(*list, r);
    }

    std::vector<Rect> spaces()
    {
        std::vector<Rect> result;
        const auto list = job()->Spaces();
        for (int32_t i = 0; i < list->Count(); ++i)
            result.push_back(rectOf(*list->Item(i)));
        return result;
    }

    Rect cutRect(int i) { return rectOf(*cut(i)); }

    // Pulls a new cut of part into the current job, as a drag from the parts
    // grid does; the cut then follows the pointer.
    void pullPart(int part)
    {
        ASSERT_TRUE(logic.BeginPartPick(part));
        ASSERT_TRUE(logic.StartPartPlacement());
    }

    // Moves the pointer so that the moving cut's corner lands at (x, y).
    void moveCorner(int32_t x, int32_t y) { ASSERT_TRUE(logic.MoveCut(x + logic.GrabX, y + logic.GrabY)); }

    std::shared_ptr<CountingHistory> history = std::make_shared<CountingHistory>();
    TLogicEdit logic;
};

}  // namespace vornedit
