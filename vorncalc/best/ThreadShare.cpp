#include "vorncalc/best/ThreadShare.h"

#include <algorithm>
#include <tuple>

namespace vorncalc {

class TThreadShare::TMember final : public TThreadLender {
public:
    TMember(TThreadShare& share, double weight) : Weight(weight), FShare(share) {}

    bool Borrow(size_t start, const std::function<bool()>& giveUp) override
    {
        return FShare.Borrow(*this, start, giveUp);
    }
    void Return() override { FShare.Return(*this); }
    void Yield(const std::function<bool()>& giveUp) override { FShare.Yield(*this, giveUp); }

    // Thread seconds up to now: the finished starts' and those running.
    double Used(double now) const { return Done + Running * now - RunningSince; }

    const double Weight;
    bool FirstDone = false;  // its first start got a thread, or it left
    int32_t Running = 0;
    double RunningSince = 0;  // the sum of the running starts' beginnings
    double Done = 0;

private:
    TThreadShare& FShare;
};

TThreadShare::TThreadShare(int32_t threads) : FFree(std::max(threads, 1)) {}

TThreadShare::~TThreadShare() = default;

TThreadLender& TThreadShare::Join(double weight)
{
    const std::lock_guard lock(FMutex);
    return FMembers.emplace_back(*this, std::max(weight, 1e-9));
}

void TThreadShare::Leave(TThreadLender& lender)
{
    const std::lock_guard lock(FMutex);
    static_cast<TMember&>(lender).FirstDone = true;
    FChanged.notify_all();
}

double TThreadShare::Seconds() const
{
    return std::chrono::duration<double>(Clock::now() - FEpoch).count();
}

bool TThreadShare::IsNext(bool first, uint64_t ticket) const
{
    if (FFree <= 0)
        return false;
    const bool firstsWaiting =
        std::any_of(FMembers.begin(), FMembers.end(), [](const TMember& m) { return !m.FirstDone; });
    if (!first && firstsWaiting)
        return false;
    const double now = Seconds();
    const auto key = [now](const TWaiting& w) {
        return std::make_tuple(!w.First, w.First ? 0.0 : w.Member->Used(now) / w.Member->Weight, w.Ticket);
    };
    const auto next = std::min_element(FWaiting.begin(), FWaiting.end(),
                                       [&](const TWaiting& a, const TWaiting& b) { return key(a) < key(b); });
    return next != FWaiting.end() && next->Ticket == ticket;
}

bool TThreadShare::Borrow(TMember& member, size_t start, const std::function<bool()>& giveUp)
{
    std::unique_lock lock(FMutex);
    return Take(lock, member, start == 0, giveUp, false);
}

bool TThreadShare::Take(std::unique_lock<std::mutex>& lock, TMember& member, bool first,
                        const std::function<bool()>& giveUp, bool evenOnGiveUp)
{
    const uint64_t ticket = FTickets++;
    FWaiting.push_back({&member, first, ticket});
    const auto leaveQueue = [&] {
        std::erase_if(FWaiting, [ticket](const TWaiting& w) { return w.Ticket == ticket; });
        FChanged.notify_all();
    };
    // The give-up test runs now and then while waiting, as it may turn true
    // without a notice (a clock or a request of the user's).
    constexpr auto kPoll = std::chrono::milliseconds(10);
    for (;;) {
        if (giveUp()) {
            if (evenOnGiveUp)
                break;
            leaveQueue();
            return false;
        }
        if (IsNext(first, ticket))
            break;
        FChanged.wait_for(lock, kPoll);
    }
    --FFree;
    member.FirstDone = member.FirstDone || first;
    ++member.Running;
    member.RunningSince += Seconds();
    leaveQueue();
    return true;
}

void TThreadShare::Return(TMember& member)
{
    const std::lock_guard lock(FMutex);
    Give(member);
}

void TThreadShare::Give(TMember& member)
{
    // Which running start ended does not change the time used so far; the
    // mean beginning keeps the sum right for those still running.
    const double begun = member.RunningSince / member.Running;
    member.Done += Seconds() - begun;
    member.RunningSince -= begun;
    --member.Running;
    ++FFree;
    FChanged.notify_all();
}

void TThreadShare::Yield(TMember& member, const std::function<bool()>& giveUp)
{
    // A start keeps its thread for a slice at least; between slices the
    // test costs a look at the clock.
    constexpr auto kSlice = std::chrono::milliseconds(50);
    thread_local Clock::time_point nextLook{};
    const Clock::time_point now = Clock::now();
    if (now < nextLook)
        return;
    nextLook = now + kSlice;
    std::unique_lock lock(FMutex);
    const double seconds = Seconds();
    const double mine = member.Used(seconds) / member.Weight;
    const bool firstsWaiting =
        std::any_of(FMembers.begin(), FMembers.end(), [](const TMember& m) { return !m.FirstDone; });
    const bool other = std::any_of(FWaiting.begin(), FWaiting.end(), [&](const TWaiting& w) {
        return w.Member != &member &&
               (w.First || (!firstsWaiting && w.Member->Used(seconds) / w.Member->Weight < mine));
    });
    if (!other)
        return;
    // A start that is to end anyway keeps running to its end, so it takes a
    // thread back even then (for a moment one more than the share has).
    Give(member);
    Take(lock, member, false, giveUp, true);
}

}  // namespace vorncalc
