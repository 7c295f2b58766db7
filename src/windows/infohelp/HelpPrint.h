#pragma once
// The printout of the info window's text: a header line, an empty line and every text line,
// each indented by six spaces, in a 10-point typewriter font from the top of each page.

#include <QFont>
#include <QStringList>

class QPrinter;

// The lines as they go onto the paper: the header, an empty line, then `textLines`.
QStringList PrintoutLines(const QStringList& textLines);

// "Courier New" at 10 points, or "Liberation Mono" where the system has no "Courier New".
QFont PrintoutFont();

// Prints the lines on `printer` (already set up, e.g. by the print dialog) as one job, with
// a new page whenever the next line would not fit. False when the printer cannot be opened.
bool PrintTextLines(QPrinter& printer, const QStringList& lines);
