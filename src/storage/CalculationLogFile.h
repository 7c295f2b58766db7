#pragma once
// The calculation log files of the lists folder: written once per run when the program
// closes, opened again by the log window. Windows-1252 lines, each ended by CR LF.

#include "SessionLogName.h"
#include "base/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Saves the log's lines as the session log of a run closed at `time` in `folder`: every line
// followed by CR LF. The untouched log (one empty line) gives CR LF alone; three calculations
// above it give four lines. The file is named after the time; when another run's log already
// has that name, a number is added (see SaveNewFileAtomically), so no log is ever replaced.
// Returns the path written. Throws EStorageError with the path and the system's reason when
// writing fails; no file is left behind then.
std::string SaveSessionLog(const std::string& folder, const TLocalDateTime& time,
                           const std::vector<AnsiString>& lines);

// Larger files are not opened: the log window would freeze laying out such a text, and no
// run produces one (100 000 calculations make about 6 MiB).
inline constexpr std::uintmax_t kCalculationLogMaxBytes = 16 * 1024 * 1024;

// Nor are files with longer lines: the log window lays out a line without spaces in a time
// that grows with the square of its length (256 Ki characters take seconds, 10 Mi hours),
// while a calculation makes a line of a few hundred characters.
inline constexpr std::size_t kCalculationLogMaxLineLength = 64 * 1024;

enum class TLogFileCheck {
    Text,        // the lines were read
    TooLarge,    // more than kCalculationLogMaxBytes
    NotText,     // holds NUL bytes, so it is no text file
    LineTooLong, // a line of more than kCalculationLogMaxLineLength characters
};

struct TLoadedCalculationLog {
    TLogFileCheck Check = TLogFileCheck::Text;
    std::vector<AnsiString> Lines; // only for Text
};

// Reads a saved log. A line ends at CR LF, a lone CR or a lone LF; a line end at the end of
// the file opens no further line, so saving the lines again gives the file back. A file that
// is too large is refused before it is read. Throws EStorageError with the path and the
// reason when the file is missing, is no regular file or cannot be read.
TLoadedCalculationLog LoadCalculationLog(const std::string& path);
