#pragma once
// Rules for the lines of the calculation log: "3+4 = 7,00 [Genauigkeit:  2 Stellen]".

#include "base/AnsiString.h"

#include <vector>

// The line without its precision note: everything before its first " [". A line without
// " [" stays as it is; a line that starts with it becomes empty.
AnsiString StripPrecisionNote(const AnsiString& line);

// The lines of a log's text, top first: the text split at its line breaks, where a break at
// the very end opens no further line, so an empty text holds no line at all. The inverse of
// writing every line followed by a break.
std::vector<AnsiString> SplitLogText(const AnsiString& text);
