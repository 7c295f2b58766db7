/*
 * Builds and checks the bytes two copies exchange on a hand-over: a message of tag, length and
 * zero-terminated command line, and a reply holding one tag. ParseHandOver is given everything
 * received so far and says whether to wait, accept or drop.
 */
#include "HandOver.h"

namespace {

constexpr std::size_t kHeaderSize = 8;

void AppendLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // The byte goes through unsigned char first, so a value above 0x7F does not sign-extend
        // into the upper bits.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i]))
                 << (8 * i);
    }
    return value;
}

} // namespace

std::string EncodeHandOver(std::string_view commandLine) {
    commandLine = commandLine.substr(0, kMaxHandOverCommandLine);
    std::string bytes;
    AppendLittleEndian(bytes, kHandOverTag);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(commandLine.size() + 1));
    bytes += commandLine;
    bytes += '\0';
    return bytes;
}

THandOverParse ParseHandOver(std::string_view received, std::string& commandLine) {
    // A wrong tag is refused once four bytes are in; fewer bytes only ask for more.
    if (received.size() >= 4 && LittleEndianAt(received, 0) != kHandOverTag) {
        return THandOverParse::Invalid;
    }
    if (received.size() < kHeaderSize) {
        return THandOverParse::NeedMore;
    }
    const std::uint32_t length = LittleEndianAt(received, 4);
    // The length counts the final zero byte, so zero is impossible and the cap is the limit plus
    // one.
    if (length == 0 || length > kMaxHandOverCommandLine + 1) {
        return THandOverParse::Invalid;
    }
    const std::string_view data = received.substr(kHeaderSize);
    if (data.size() < length) {
        return THandOverParse::NeedMore;
    }
    // Bytes beyond the announced length, or a last byte other than zero, make the message invalid.
    if (data.size() > length || data.back() != '\0') {
        return THandOverParse::Invalid;
    }
    commandLine.assign(data.substr(0, length - 1));
    return THandOverParse::Valid;
}

std::string EncodeHandOverReply() {
    std::string bytes;
    AppendLittleEndian(bytes, kHandOverReply);
    return bytes;
}

bool IsHandOverReply(std::string_view received) {
    return received.size() == 4 && LittleEndianAt(received, 0) == kHandOverReply;
}

std::string DisplayIdentity(std::string_view display) {
    const std::size_t colon = display.rfind(':');
    // For "host:1.0" the part from the dot after the last colon is cut, giving "host:1"; a name
    // without a colon stays whole.
    const std::size_t dot = display.find('.', colon == std::string_view::npos ? 0 : colon);
    if (colon != std::string_view::npos && dot != std::string_view::npos) {
        display = display.substr(0, dot);
    }
    return std::string(display);
}
