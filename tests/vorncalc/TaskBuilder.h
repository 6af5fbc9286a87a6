// Builds tasks in the in-memory store for the optimiser tests.
#pragma once

#include <memory>
#include <string>

#include "contract/TaskStore.h"

namespace vorncalc::testing {

// Adds an entry to the task's own collection, sets the fields given and returns the entry, as
// AddPart does for parts, so a test can go on to set others, such as kerf or allowed orientations.
inline std::shared_ptr<kw::IRaw> AddRaw(kw::ITask& task, int32_t x, int32_t y, int32_t stock)
{
    auto raw = task.Raws()->Add();
    raw->setXSize(x);
    raw->setYSize(y);
    raw->setStockNumber(stock);
    return raw;
}

inline std::shared_ptr<kw::IPart> AddPart(kw::ITask& task, const std::string& name, int32_t x,
                                          int32_t y, int32_t plan)
{
    auto part = task.Parts()->Add();
    part->setName(name);
    part->setXSize(x);
    part->setYSize(y);
    part->setPlanNumber(plan);
    return part;
}

}  // namespace vorncalc::testing
