// Feeds arbitrary bytes to the settings and history readers: whatever a damaged or hostile
// file holds, reading must end without a crash, a hang or a large allocation.
#include "storage/HistoryFile.h"
#include "storage/SettingsFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::istringstream settingsStream(bytes);
    const TSettingsRead read = ReadSettings(settingsStream);
    if (read.ValuesRead < 0 || read.ValuesRead > kSettingsValueCount ||
        read.Values.FixedValue.size() > size) {
        std::abort();
    }

    std::istringstream historyStream(bytes);
    const auto items = SelectHistoryItems(
        ReadTextLines(historyStream, kHistoryLinesLoaded, kHistoryMaxLineLength));
    if (items.size() % 2 != 0 || items.size() > kHistoryLinesLoaded ||
        std::any_of(items.begin(), items.end(),
                    [](const AnsiString& item) { return item.size() > kHistoryMaxLineLength; })) {
        std::abort();
    }
    return 0;
}
