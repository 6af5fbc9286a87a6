// How far a search may go, asked the same way by every search: at each
// point where it can end, a search calls Reached with the work it has done
// so far (in its own unit of work), and ends when that is true.
//
// A caller gives a deadline, a work limit, a further end test of its own
// (a driver of several searches adds what the others did), and may ask from
// any thread for the search to stop (no result) or to finish now (keep the
// best result so far, where the search has one). OnProgress is called each
// time a search asks; a window handles its events there.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace vorncalc {

class TSearchLimits {
public:
    using Clock = std::chrono::steady_clock;
    using TEndTest = std::function<bool(int64_t work)>;

    TSearchLimits() = default;
    explicit TSearchLimits(TEndTest until) : Until(std::move(until)) {}
    // A search that owns its limits may move before it runs; the requests
    // made so far move with them.
    TSearchLimits(TSearchLimits&& o) noexcept
        : Deadline(o.Deadline), WorkLimit(o.WorkLimit), Until(std::move(o.Until)), OnProgress(std::move(o.OnProgress)),
          FStop(o.FStop.load()), FFinish(o.FFinish.load())
    {
    }
    TSearchLimits& operator=(TSearchLimits&&) = delete;

    std::optional<Clock::time_point> Deadline;
    int64_t WorkLimit = 0;  // 0: none
    TEndTest Until;
    std::function<void()> OnProgress;

    void RequestStop() { FStop = true; }
    void RequestFinish() { FFinish = true; }
    bool StopRequested() const { return FStop; }
    bool FinishRequested() const { return FFinish; }

    bool Reached(int64_t work) const
    {
        if (OnProgress)
            OnProgress();
        return FStop || FFinish || (WorkLimit > 0 && work >= WorkLimit) || (Deadline && Clock::now() >= *Deadline) ||
               (Until && Until(work));
    }

private:
    std::atomic<bool> FStop{false};
    std::atomic<bool> FFinish{false};
};

}  // namespace vorncalc
