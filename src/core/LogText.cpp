#include "LogText.h"

AnsiString StripPrecisionNote(const AnsiString& line) {
    return line.substr(0, line.find(" ["));
}
