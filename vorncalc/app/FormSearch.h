// The search as the calculation window drives it: one object per start,
// created on the loaded task with the strategies of the window's controls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contract/TaskStore.h"
#include "platform/Translatable.h"
#include "vorncalc/model/CalcData.h"

namespace vorncalc {

struct SearchStrategies {
    bool smallRaw = false;
    bool goodOrder = false;
    bool allowOffcut = false;
    bool fastMode = false;
    // The best-layout search, which runs until timeLimit seconds have passed
    // (or "finish now"), starting with the search the choices above make.
    bool best = false;
    double timeLimit = 10;
};

// Progress reports of a running search; an empty function is not called.
struct SearchReports {
    std::function<void(int32_t)> taskRange;
    std::function<void(int32_t)> jobRange;
    std::function<void(int32_t)> taskProgress;
    std::function<void(int32_t)> jobProgress;
    std::function<void(const std::string&)> status;
    // Called before each candidate; the window handles its pending events
    // here, which is how a Stop click reaches a running search.
    std::function<void()> pendingEvents;
};

class FormSearch {
public:
    virtual ~FormSearch() = default;
    // The text that refuses a start (a raw of infinite width), or empty.
    virtual kw::Message refusal() const = 0;
    // Parts with a wanted quantity that no raw can take; the search leaves
    // them out.
    virtual std::vector<TUnplaceablePart> unplaceableParts() const = 0;
    // Beam width; the caller passes at least 1.
    virtual void setSearchRange(int32_t range) = 0;
    virtual void setReports(SearchReports reports) = 0;
    // Runs the whole search and writes the result into the task. True when
    // it ended normally, false when it was stopped (nothing written).
    virtual bool run() = 0;
    // Asks a running search to stop at its next check; nothing is written.
    virtual void stop() = 0;
    // Asks a running best-layout search to end now and write the best
    // layout found so far; other searches ignore it.
    virtual void finishNow() = 0;
};

using FormSearchFactory = std::function<std::unique_ptr<FormSearch>(
    const std::shared_ptr<kw::ITask>& task, const SearchStrategies& strategies)>;

// The optimiser's search on the task, on the same path as the batch mode.
std::unique_ptr<FormSearch> makeCalcSearch(const std::shared_ptr<kw::ITask>& task,
                                           const SearchStrategies& strategies);

}  // namespace vorncalc
