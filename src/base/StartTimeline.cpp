#include "StartTimeline.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

void MarkStartPoint(const char* point) {
    static const bool wanted = std::getenv("ZC_START_TIMELINE") != nullptr;
    if (!wanted) {
        return;
    }
    // The steady clock is CLOCK_MONOTONIC here, the clock the start timer takes the exec by.
    const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
    const long long used = static_cast<long long>(std::clock()) * (1000000000LL / CLOCKS_PER_SEC);
    std::fprintf(stderr, "zephcalc start timeline: %s at %lld ns, %lld ns of processor time\n",
                 point, now, used);
}
