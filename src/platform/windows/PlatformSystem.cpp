// System services on Windows.

#include "platform/PlatformSystem.h"

#ifndef _WIN32
#error "windows/ is the implementation for Windows only"
#endif

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <windows.h>

namespace platform {

namespace {

// The text with the locale's decimal point in place of '.': the C runtime has no reading
// with a locale of its own for the 80-bit type.
std::string InLocaleForm(const char* text) {
    std::string copy(text);
    const char* point = std::localeconv()->decimal_point;
    if (point != nullptr && std::strcmp(point, ".") != 0 && std::strlen(point) == 1) {
        for (char& c : copy) {
            if (c == '.') {
                c = *point;
            }
        }
    }
    return copy;
}

} // namespace

int ProcessId() {
    return static_cast<int>(GetCurrentProcessId());
}

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_s(&local, &time);
    return local;
}

void MakeBackgroundThread(std::thread&) {
    // Windows has no batch class; the threads of one priority share the processor in turns,
    // and a lower priority would let a busy window starve the flushes.
}

double ReadCDouble(const char* text) {
    return std::strtod(InLocaleForm(text).c_str(), nullptr);
}

long double ReadCLongDouble(const char* text) {
    return std::strtold(InLocaleForm(text).c_str(), nullptr);
}

} // namespace platform
