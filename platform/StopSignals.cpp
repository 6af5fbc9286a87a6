/*
 * Notes the first SIGTERM or SIGINT in a file-wide atomic that received() polls, and swaps the
 * handlers in and out with the object's lifetime.
 */
#include "platform/StopSignals.h"

#include <atomic>
#include <csignal>

#include <signal.h>

namespace kw {
namespace {

std::atomic<int> g_received{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

constexpr int kSignals[] = {SIGTERM, SIGINT};
struct sigaction g_previous[2];

extern "C" void noteSignal(int signal)
{
    // 0 stands for no signal yet, so the exchange succeeds once; a later signal finds a number
    // there and falls through.
    int none = 0;
    if (g_received.compare_exchange_strong(none, signal))
        return;
    // Asked again: end now, with the default action.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

StopSignals::StopSignals()
{
    // Cleared before the handlers go in, so a signal arriving right after is not wiped.
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
}

StopSignals::~StopSignals()
{
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
}

int StopSignals::received() const
{
    return g_received.load();
}

const char* StopSignals::name(int signal)
{
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "a signal";
    }
}

}  // namespace kw
