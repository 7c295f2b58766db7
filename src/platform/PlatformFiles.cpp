#include "platform/PlatformFiles.h"

// What every platform builds from its own reads.
namespace platform {

std::string ReadAll(TFile file) {
    std::string bytes;
    char chunk[64 * 1024];
    for (std::ptrdiff_t got; (got = ReadSome(file, chunk, sizeof chunk)) > 0;) {
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

} // namespace platform
