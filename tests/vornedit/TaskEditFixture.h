// Builds small tasks for the editor control's tests.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "contract/TaskStore.h"

namespace kw::test {

struct CutSpec {
    int32_t x, y, xSize, ySize;
    int32_t direction = kDirXY;
    int32_t placeState = 0;
};

// A history whose task has Scale 1, no size or caption texts, and one raw
// of xSize x ySize x 18 named "Board".
inline std::shared_ptr<ITaskHistory> makeHistory(int32_t xSize = 2440, int32_t ySize = 1220) {
    auto h = CoTaskHistory::Create();
    auto t = h->Task();
    t->setScale(1);
    t->setShowSizes(false);
    t->setShowCaptions(false);
    auto r = t->Raws()->Add();
    r->setName("Board");
    r->setXSize(xSize);
    r->setYSize(ySize);
    r->setZSize(18);
    r->setStockNumber(10);
    return h;
}

inline std::shared_ptr<IPart> addPart(ITask& t, int32_t xSize, int32_t ySize) {
    auto p = t.Parts()->Add();
    p->setXSize(xSize);
    p->setYSize(ySize);
    p->setZSize(18);
    p->setPlanNumber(100);
    return p;
}

// A job on raw 0 with its size.
inline std::shared_ptr<IJob> addJob(ITask& t, int32_t repeat = 1) {
    auto raw = t.Raws()->Item(0);
    auto j = t.Jobs()->Add();
    j->setRawIndex(0);
    j->setRepeat(repeat);
    j->setXSize(raw->XSize());
    j->setYSize(raw->YSize());
    return j;
}

inline std::shared_ptr<ICut> addCut(IJob& j, const CutSpec& c, int32_t partIndex = 0) {
    auto cut = j.Cuts()->Add();
    cut->setPartIndex(partIndex);
    cut->setDirection(c.direction);
    cut->setX(c.x);
    cut->setY(c.y);
    cut->setXSize(c.xSize);
    cut->setYSize(c.ySize);
    cut->setGroupId(-1);
    cut->setPlaceState(c.placeState);
    return cut;
}

// Cuts of the sample tasks, each captioned with its part's number.
struct PlacedCut {
    CutSpec cut;
    int32_t part;
};
inline void addCaptionedCuts(IJob& j, std::initializer_list<PlacedCut> cuts) {
    for (const PlacedCut& c : cuts) addCut(j, c.cut, c.part)->setCaption("<" + std::to_string(c.part + 1) + ">");
}

inline std::shared_ptr<ISpace> addSpace(IJob& j, int32_t x, int32_t y, int32_t xs, int32_t ys) {
    auto s = j.Spaces()->Add();
    s->setX(x);
    s->setY(y);
    s->setXSize(xs);
    s->setYSize(ys);
    return s;
}

}  // namespace kw::test
