// Feeds arbitrary texts to the number formatting: any text comes back formatted or unchanged,
// without a crash or a hang. The first byte gives the decimals and the padding.
#include "core/NumberFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const AnsiString text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int decimals = data[0] % 16;
    const bool padZeros = (data[0] & 0x80) != 0;
    const AnsiString shown = FormatNumberText(text, decimals, padZeros);
    // Grouping adds at most one separator per three digits and padding at most the decimals.
    if (shown.size() > text.size() * 2 + 40) {
        std::abort();
    }
    return 0;
}
