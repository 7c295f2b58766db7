#pragma once
// Rules for the lines of the calculation log: "3+4 = 7,00 [Genauigkeit:  2 Stellen]".

#include "base/AnsiString.h"

// The line without its precision note: everything before its first " [". A line without
// " [" stays as it is; a line that starts with it becomes empty.
AnsiString StripPrecisionNote(const AnsiString& line);
