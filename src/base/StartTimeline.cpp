#include "StartTimeline.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

void MarkStartPoint(const char* point) {
    static const bool wanted = std::getenv("ZC_START_TIMELINE") != nullptr;
    if (!wanted) {
        return;
    }
    const auto nanoseconds = [](clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    };
    std::fprintf(stderr, "zephcalc start timeline: %s at %lld ns, %lld ns of processor time\n",
                 point, nanoseconds(CLOCK_MONOTONIC), nanoseconds(CLOCK_PROCESS_CPUTIME_ID));
}
