#pragma once
// The message a second start sends to the copy that already runs, and the answer that
// confirms it reached this program. Both copies must agree on these bytes exactly.
//
// Message: tag (32 bits), length of the command line + 1 (32 bits), the command line and a
// zero byte. Answer: the reply value (32 bits). All numbers little-endian.

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint32_t kHandOverTag = 0x5A434831;   // "ZCH1"
inline constexpr std::uint32_t kHandOverReply = 0x5A434F4B; // "ZCOK"

// A longer command line is cut to this many bytes before it is sent; a message announcing
// more is refused, so a peer cannot make the running copy buffer without limit.
inline constexpr std::size_t kMaxHandOverCommandLine = 32 * 1024;

std::string EncodeHandOver(std::string_view commandLine);

enum class THandOverParse {
    NeedMore, // a valid beginning: wait for more bytes
    Valid,    // a complete hand-over
    Invalid,  // anything else: drop the connection
};

// Checks the bytes received so far. On Valid, `commandLine` receives the sender's command line.
THandOverParse ParseHandOver(std::string_view received, std::string& commandLine);

std::string EncodeHandOverReply();
bool IsHandOverReply(std::string_view received);

// The display a copy runs on, as it identifies the copies that may hand over to each other:
// the display name without its screen number (":1.0" and ":1" are one display).
std::string DisplayIdentity(std::string_view display);
