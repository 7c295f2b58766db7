// System services on POSIX systems.

#include "platform/PlatformSystem.h"

#ifndef __unix__
#error "posix/ is the implementation for POSIX systems only"
#endif

#include <cstdlib>
#include <locale.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace platform {

namespace {

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

int ProcessId() {
    return static_cast<int>(getpid());
}

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

void MakeBackgroundThread(std::thread& thread) {
    // As a batch thread it still gets its fair share of the processor, but its wake-up never
    // preempts another thread.
    const sched_param batch{};
    pthread_setschedparam(thread.native_handle(), SCHED_BATCH, &batch);
}

double ReadCDouble(const char* text) {
    return strtod_l(text, nullptr, CLocale());
}

long double ReadCLongDouble(const char* text) {
    return strtold_l(text, nullptr, CLocale());
}

} // namespace platform
