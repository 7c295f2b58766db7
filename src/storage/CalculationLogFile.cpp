/*
 * Saves a session log under a new time-based name and loads a log file for the log window after
 * checking it. Loading refuses, in this order, a file whose size is over the limit, a read that
 * passes the limit, bytes containing NUL, and a line over the length limit. These outcomes come
 * back as a TLogFileCheck value; only a missing or unreadable file throws.
 */
#include "CalculationLogFile.h"

#include "HistoryFile.h"
#include "StorageFiles.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <sstream>
#include <system_error>

namespace {

// Characters between two line ends (CR or LF) at most.
std::size_t LongestLine(const std::string& bytes) {
    std::size_t longest = 0;
    std::size_t start = 0;
    // The <= also measures the text after the last line end. For "ab\r\ncd" the lengths are 2, 0
    // (between CR and LF) and 2, so the result is 2.
    while (start <= bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

} // namespace

std::string SaveSessionLog(const std::string& folder, const TLocalDateTime& time,
                           const std::vector<AnsiString>& lines) {
    return SaveNewFileAtomically(folder, SessionLogStem(time), kSessionLogExtension,
                                 EncodeTextLines(lines));
}

TLoadedCalculationLog LoadCalculationLog(const std::string& path) {
    const std::unique_ptr<std::istream> in = OpenIfExists(path, TOpenRule::ChosenFile);
    // A null stream is reported as a missing file (ENOENT).
    if (!in) {
        throw EStorageError(path, SystemReason(ENOENT));
    }
    // A file that is too large already is refused without reading it; the reading below
    // still stops at the limit, should the file grow meanwhile.
    std::error_code sizeError;
    if (const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
        !sizeError && size > kCalculationLogMaxBytes) {
        return {TLogFileCheck::TooLarge, {}};
    }
    std::string bytes;
    char chunk[64 * 1024];
    // The gcount test keeps the last, partial chunk, for which read() returns false at end of
    // file.
    while (in->read(chunk, sizeof chunk) || in->gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in->gcount()));
        if (bytes.size() > kCalculationLogMaxBytes) {
            return {TLogFileCheck::TooLarge, {}};
        }
    }
    // bad() marks a failed read, unlike eof or fail, which every complete read ends with.
    if (in->bad()) {
        throw EStorageError(path, SystemReason(EIO));
    }
    if (bytes.find('\0') != std::string::npos) {
        return {TLogFileCheck::NotText, {}};
    }
    if (LongestLine(bytes) > kCalculationLogMaxLineLength) {
        return {TLogFileCheck::LineTooLong, {}};
    }
    std::istringstream text(std::move(bytes));
    // The line count is not limited here. Every line already passed the length check, so
    // ReadTextLines cuts none of them.
    return {TLogFileCheck::Text, ReadTextLines(text, std::numeric_limits<std::size_t>::max(),
                                               kCalculationLogMaxLineLength)};
}
