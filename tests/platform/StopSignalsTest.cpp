/*
 * Raises SIGTERM and SIGINT during and after the life of a StopSignals object, to check that it
 * records the signal and then restores the handler installed before it.
 */
#include "platform/StopSignals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace kw {
namespace {

volatile std::sig_atomic_t g_outerHandlerRan = 0;

extern "C" void outerHandler(int) { g_outerHandlerRan = 1; }

TEST(StopSignalsTest, NotesTheFirstSignalAndGivesTheHandlersBack)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(StopSignals::name(signal));
        const auto before = std::signal(signal, outerHandler);
        {
            const StopSignals stop;
            EXPECT_EQ(stop.received(), 0);
            std::raise(signal);
            EXPECT_EQ(stop.received(), signal);
        }
        // Still 0, because the signal raised inside the scope did not reach the outer handler.
        EXPECT_EQ(g_outerHandlerRan, 0);
        std::raise(signal);
        EXPECT_EQ(g_outerHandlerRan, 1);
        g_outerHandlerRan = 0;
        std::signal(signal, before);
    }
}

}  // namespace
}  // namespace kw
