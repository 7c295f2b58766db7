#pragma once
// Small services of the operating system that the Qt-free layers need: the process number,
// the local time, a thread that yields to the window's, and reading numbers in the C form.

#include "platform/Platform.h"

#include <ctime>
#include <thread>

namespace platform {

int ProcessId();

// `time` broken down in the local time zone.
std::tm LocalTime(std::time_t time);

// Lets `thread` be woken often without interrupting the window's thread on a busy core.
void MakeBackgroundThread(std::thread& thread);

// The C library's reading of a number in the C form ("1.5e3") whatever the locale says,
// correctly rounded in the current rounding mode.
double ReadCDouble(const char* text);
long double ReadCLongDouble(const char* text);

} // namespace platform
