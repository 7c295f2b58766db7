#pragma once
// The text the info window shows and prints: a banner of text art spelling the program's
// name, followed by the help. Both are kept as Windows-1252 text files with CR LF line ends.

#include "base/AnsiString.h"

#include <string_view>
#include <vector>

// The lines of a text file's bytes. Lines end with CR LF or a lone LF; a line end after the
// last line does not start another line.
std::vector<AnsiString> SplitTextLines(std::string_view bytes);

// The five banner lines.
std::vector<AnsiString> BannerLines();

// The help text below the banner.
std::vector<AnsiString> HelpTextLines();

// What the window shows: the banner, then the help text.
std::vector<AnsiString> InfoTextLines();
