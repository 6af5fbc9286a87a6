// TThreadShare: the threads of best searches that run side by side (one per
// material group of a task), lent start by start so that no more starts run
// at once than there are threads. A free thread goes first to a search that
// has not yet run its first start (a quick greedy layout), so that every
// search has a layout soon; only then to further starts, of the search that
// has had the least thread time for its weight. Long starts pause now and
// then (Yield) when another search's start waits and should go first, so
// the time is shared by the weights even when there are more searches than
// threads. A search that ends leaves its threads to the others.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "vorncalc/best/BestCalc.h"

namespace vorncalc {

class TThreadShare {
public:
    explicit TThreadShare(int32_t threads);
    ~TThreadShare();

    // A search of the given weight (its share of the thread time, > 0)
    // joins; the lender lives as long as the share.
    TThreadLender& Join(double weight);
    // The search of the lender has ended: it borrows no more, and the others
    // no longer wait for its first start.
    void Leave(TThreadLender& lender);

private:
    class TMember;
    using Clock = std::chrono::steady_clock;

    bool Borrow(TMember& member, size_t start, const std::function<bool()>& giveUp);
    void Return(TMember& member);
    void Yield(TMember& member, const std::function<bool()>& giveUp);
    // Waits for a thread (under the lock) and takes it; on giveUp gives up
    // (false), or takes it all the same when evenOnGiveUp.
    bool Take(std::unique_lock<std::mutex>& lock, TMember& member, bool first, const std::function<bool()>& giveUp,
              bool evenOnGiveUp);
    void Give(TMember& member);
    // Whether the waiting borrow is the one the next free thread goes to.
    bool IsNext(bool first, uint64_t ticket) const;
    double Seconds() const;

    struct TWaiting {
        const TMember* Member;
        bool First;
        uint64_t Ticket;
    };

    std::mutex FMutex;
    std::condition_variable FChanged;
    int32_t FFree;
    uint64_t FTickets = 0;
    const Clock::time_point FEpoch = Clock::now();
    std::deque<TMember> FMembers;
    std::vector<TWaiting> FWaiting;
};

}  // namespace vorncalc
