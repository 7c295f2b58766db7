#include "StartTimeline.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

void MarkStartPoint(const char* point) {
    static const bool wanted = std::getenv("ZC_START_TIMELINE") != nullptr;
    if (!wanted) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "zephcalc start timeline: %s at %lld ns\n", point,
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}
