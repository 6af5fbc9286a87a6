#pragma once

namespace kw {

// Catches the requests to end a program (SIGTERM, SIGINT) while it lives, so
// that a long computation can end on its own terms. The handler only notes
// the first signal (an async-signal-safe store); the program reads it with
// received() on its own thread and does the work there. A second signal
// ends the program at once, as it would without this class. The previous
// handlers come back when it is destroyed; one lives at a time.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first signal received, or 0.
    int received() const;

    // "SIGTERM", "SIGINT", or "a signal" for any other.
    static const char* name(int signal);
};

}  // namespace kw
