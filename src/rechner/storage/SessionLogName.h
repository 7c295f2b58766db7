#pragma once
// The file name of a session log: the local date and time of the close.

#include <string>

struct TLocalDateTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// "yyyy-mm-dd__hh-mm-ss.txt", every field zero-padded, e.g. "2024-03-07__09-05-00.txt".
std::string SessionLogFileName(const TLocalDateTime& time);
