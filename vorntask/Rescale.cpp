/*
 * Multiplies the lengths a task holds by a whole factor so that they mean the same at a finer
 * scale. RescaleLengths checks the new scale, runs rescaleInto on a copy to find out whether a
 * length overflows, then runs it on the real task and sets the scale last. Factor does the
 * multiplying and the range check, and unfrozen lifts the lock on the sizes of used raws and parts
 * while they change.
 */
#include "vorntask/Rescale.h"

#include <algorithm>
#include <limits>
#include <string>

namespace kw {
namespace {

// Going from scale 100 to 1600 gives factor 16, so a position of -5 becomes -80 while a size of -1
// stays -1. Use size() for sizes and the call operator for coordinates, whose negative values are
// real.
class Factor {
public:
    explicit Factor(int64_t factor) : factor_(factor) {}

    // A position or offset.
    int32_t operator()(int32_t v) const {
        // The product is formed in 64 bits so that the range check sees its true value: 134217728
        // times 16 is 2147483648, one more than an int32_t holds.
        const int64_t scaled = v * factor_;
        if (scaled < std::numeric_limits<int32_t>::min() || scaled > std::numeric_limits<int32_t>::max())
            throw StoreError("The task's lengths are too large for a finer internal unit (" +
                             std::to_string(v) + " times " + std::to_string(factor_) + ")");
        return static_cast<int32_t>(scaled);
    }
    // A size, negative for unlimited.
    int32_t size(int32_t v) const { return v < 0 ? v : (*this)(v); }

private:
    int64_t factor_;
};

template <class Item, class Change>
void unfrozen(Item& item, Change change) {
    // The store keeps sizes of a used item fixed; the layouts change with them here.
    const int32_t used = item.UsedNumber();
    item.setUsedNumber(0);
    change();
    item.setUsedNumber(used);
}

void rescaleInto(ITask& t, const Factor& f) {
    t.setDefaultCutWidth(f.size(t.DefaultCutWidth()));
    t.setDefaultCutLength(f.size(t.DefaultCutLength()));
    t.setDefaultMinCutSize(f.size(t.DefaultMinCutSize()));
    for (int32_t i = 0; i < t.Bands()->Count(); ++i) {
        const auto b = t.Bands()->Item(i);
        b->setThickness(f.size(b->Thickness()));
        b->setWidth(f.size(b->Width()));
        b->setExtraLength(f.size(b->ExtraLength()));
    }
    for (int32_t i = 0; i < t.Raws()->Count(); ++i) {
        const auto r = t.Raws()->Item(i);
        unfrozen(*r, [&] {
            r->setXSize(f.size(r->XSize()));
            r->setYSize(f.size(r->YSize()));
            r->setZSize(f.size(r->ZSize()));
        });
        // The saw settings and trims are not locked by a used number, so they are set outside
        // unfrozen.
        r->setCutWidth(f.size(r->CutWidth()));
        r->setCutLength(f.size(r->CutLength()));
        r->setMinCutSize(f.size(r->MinCutSize()));
        r->setTrimLeft(f.size(r->TrimLeft()));
        r->setTrimRight(f.size(r->TrimRight()));
        r->setTrimTop(f.size(r->TrimTop()));
        r->setTrimBottom(f.size(r->TrimBottom()));
    }
    for (int32_t i = 0; i < t.Parts()->Count(); ++i) {
        const auto p = t.Parts()->Item(i);
        unfrozen(*p, [&] {
            p->setXSize(f.size(p->XSize()));
            p->setYSize(f.size(p->YSize()));
            p->setZSize(f.size(p->ZSize()));
        });
    }
    for (int32_t j = 0; j < t.Jobs()->Count(); ++j) {
        const auto job = t.Jobs()->Item(j);
        job->setXSize(f.size(job->XSize()));
        job->setYSize(f.size(job->YSize()));
        // Centres, like the cut and space positions and the group offsets below, may be negative
        // and must still be scaled.
        job->setCenterX(f(job->CenterX()));
        job->setCenterY(f(job->CenterY()));
        const auto cuts = job->Cuts();
        for (int32_t i = 0; i < cuts->Count(); ++i) {
            const auto c = cuts->Item(i);
            c->setX(f(c->X()));
            c->setY(f(c->Y()));
            c->setXSize(f.size(c->XSize()));
            c->setYSize(f.size(c->YSize()));
            c->setGroupOffsetX(f(c->GroupOffsetX()));
            c->setGroupOffsetY(f(c->GroupOffsetY()));
            c->setOwnXSize(f.size(c->OwnXSize()));
            c->setOwnYSize(f.size(c->OwnYSize()));
        }
        const auto spaces = job->Spaces();
        for (int32_t i = 0; i < spaces->Count(); ++i) {
            const auto s = spaces->Item(i);
            s->setX(f(s->X()));
            s->setY(f(s->Y()));
            s->setXSize(f.size(s->XSize()));
            s->setYSize(f.size(s->YSize()));
        }
    }
}

}  // namespace

void RescaleLengths(ITask& task, int32_t scale) {
    const int32_t old = task.Scale();
    // Zero leaves no remainder either, hence the separate test for it. From 100, a scale of 1600
    // passes and 150 is refused.
    if (scale <= 0 || scale % old != 0)
        throw StoreError("The new scale " + std::to_string(scale) + " is no multiple of the task's scale " +
                         std::to_string(old));
    // Tried on a copy first, so that a length too large changes nothing; the
    // task's own items are then changed in place, as those who hold them expect.
    const auto copy = CoTask::Create();
    copy->Assign(task);
    rescaleInto(*copy, Factor(scale / old));
    // The same values and factor have just passed on the copy, so no length can overflow halfway
    // through the real task.
    rescaleInto(task, Factor(scale / old));
    const int32_t fraction = task.LengthFraction();
    // setScale checks against the fraction in force, so the fraction is cleared first and put back
    // after. With no fraction, std::max turns the divisor 0 into 1 and 0 is stored again.
    task.setLengthFraction(0);
    task.setScale(scale);
    task.setLengthFraction(scale % std::max(fraction, 1) == 0 ? fraction : 0);
}

}  // namespace kw
