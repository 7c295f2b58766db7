/*
 * Formats a local date and time as a zero-padded session log file name.
 */
#include "SessionLogName.h"

#include <cstdio>

std::string SessionLogFileName(const TLocalDateTime& time) {
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d__%02d-%02d-%02d.txt", time.Year, time.Month,
                  time.Day, time.Hour, time.Minute, time.Second);
    return name;
}
