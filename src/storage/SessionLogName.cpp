/*
 * Converts a local date and time to the zero-padded session-log stem and back, and reads the
 * clock's local time to the second. ParseSessionLogStem checks each character against kStemForm,
 * then Digits reads the six fields at fixed offsets.
 */
#include "SessionLogName.h"

#include "platform/PlatformSystem.h"

#include <cstdio>
#include <ctime>

namespace {

// Each 'd' stands for one digit; every other character must appear as it is, so the stem is 20
// characters long.
constexpr char kStemForm[] = "dddd-dd-dd__dd-dd-dd";
constexpr std::size_t kStemLength = sizeof kStemForm - 1;

// Expects only digits in the range; ParseSessionLogStem checks them before calling.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

TLocalDateTime LocalNow() {
    const std::tm local = platform::LocalTime(std::time(nullptr));
    // std::tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string SessionLogStem(const TLocalDateTime& time) {
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d__%02d-%02d-%02d", time.Year, time.Month,
                  time.Day, time.Hour, time.Minute, time.Second);
    return name;
}

std::optional<TLocalDateTime> ParseSessionLogStem(std::string_view text) {
    // Longer text is accepted and only its first 20 characters are checked, so
    // "2024-03-07__09-05-00.txt" parses.
    if (text.size() < kStemLength) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kStemLength; ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kStemForm[i] == 'd' ? !digit : text[i] != kStemForm[i]) {
            return std::nullopt;
        }
    }
    // Offsets follow from kStemForm; months and days are not range-checked, so "2024-13-99__..."
    // parses.
    return TLocalDateTime{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                          Digits(text, 12, 2), Digits(text, 15, 2), Digits(text, 18, 2)};
}
