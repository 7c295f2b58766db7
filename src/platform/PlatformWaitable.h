#pragma once
// What an event loop watches for the platform's connections and signals, in one form for every
// platform: a descriptor that turns readable on POSIX systems, an event handle that is set on
// Windows.

#include "platform/Platform.h"

#include <chrono>
#include <cstdint>

namespace platform {

struct TWaitable {
    std::intptr_t Value = -1;

    bool IsValid() const { return Value != -1; }
};

// Waits until `waitable` is ready, for at most `wait`. False only when the time ran out; an
// interrupted or failed wait reports ready, so that the caller's read tells what happened.
bool WaitReady(TWaitable waitable, std::chrono::milliseconds wait);

} // namespace platform
