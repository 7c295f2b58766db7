#pragma once
// The name of a session log: the local date and time of the close, "yyyy-mm-dd__hh-mm-ss",
// followed by ".txt".

#include <optional>
#include <string>
#include <string_view>

struct TLocalDateTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    bool operator==(const TLocalDateTime&) const = default;
};

inline constexpr char kSessionLogExtension[] = ".txt";

// The local date and time now, to the second.
TLocalDateTime LocalNow();

// "yyyy-mm-dd__hh-mm-ss", every field zero-padded, e.g. "2024-03-07__09-05-00".
std::string SessionLogStem(const TLocalDateTime& time);

// The date and time at the start of `text` when it begins with a stem of that form.
std::optional<TLocalDateTime> ParseSessionLogStem(std::string_view text);
