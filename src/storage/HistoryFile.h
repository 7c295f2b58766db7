#pragma once
// The history file "letzte Werte.txt": the input line's drop-down items, newest first, one
// Windows-1252 line each, ended by CR LF. The items come in pairs (expression, result line).

#include "LineStack.h"
#include "base/AnsiString.h"

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

inline constexpr char kHistoryFileName[] = "letzte Werte.txt";

// Loading restores at most the newest 6 calculations.
inline constexpr std::size_t kHistoryLinesLoaded = 12;

// No line the program writes comes near this length: the longest, the result line of the
// largest number written out in full, has some 7 000 characters.
inline constexpr std::size_t kHistoryMaxLineLength = 64 * 1024;

// The first `maxLines` lines of a text. A line ends at CR LF, at a lone CR or at a lone LF;
// text after the last line end is a line of its own. Reading stops after `maxLines` lines,
// so a long file costs no more than its beginning. A line of more than `maxLineLength`
// characters is cut to that many and is the last one read: finding its end could mean
// reading the whole file.
std::vector<AnsiString> ReadTextLines(std::istream& in, std::size_t maxLines,
                                      std::size_t maxLineLength);

// The text file of a list of lines: every line, each followed by CR LF.
std::string EncodeTextLines(const std::vector<AnsiString>& lines);

// The items loading puts into the drop-down list: whole pairs from the first 12 lines; an
// unpaired last line (also an expression cut for its length) is dropped.
std::vector<AnsiString> SelectHistoryItems(std::vector<AnsiString> lines);

// The history file for the drop-down's items, top first.
std::string EncodeHistory(const TLineStack& items);
