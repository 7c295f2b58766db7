#pragma once
// The rules of the history list (the input line's drop-down): what a picked line puts back
// into the input line, how many rows the open list offers, and how a row is drawn. Lines come
// in pairs, newest first: the expression, then the result line "= 5 [Genauigkeit: 14 Stellen]"
// (or "<Wurzel> = 3 [...]" for a function). Lines starting with the byte 0x97 are separators.

#include "base/AnsiString.h"

// The byte that starts a separator line of the history.
inline constexpr char HistorySeparator = '\x97';

struct PickedHistoryLine {
    // What goes into the input line.
    AnsiString Text;
    // The picked line started like a result line (its first byte lies above '9'), so the
    // percent and fixed-value panels follow the new input line at once.
    bool FromResult = false;
};

// A result line gives its bare result ("= 1.234,5 [eine Nachkommastelle]" gives "1.234,5"),
// an expression line itself; a separator line and a lone "=" give an empty text.
PickedHistoryLine PickHistoryLine(const AnsiString& line);

// How many rows the open list offers: as many whole item heights as fit between the main
// window's bottom edge and the screen's bottom, at least one.
int HistoryDropDownCount(int screenHeight, int windowTop, int windowHeight, int itemHeight);

// The pixel height of the list's font for an input line font of inputPixelSize: three
// quarters of it (ties to even), never below HistoryNoteFontSize.
int HistoryRowFontSize(int inputPixelSize);

// The pixel height of the precision note on a result row.
inline constexpr int HistoryNoteFontSize = 10;
// The note starts this many pixels left of the row's right edge.
inline constexpr int HistoryNoteOffsetFromRight = 120;

enum class HistoryRowKind {
    Empty,      // nothing is drawn
    Result,     // Left in the row font, Note in the note font at the right
    Separator,  // not drawn
    Expression, // Left above a grey line along the row's top edge
};

struct HistoryRowLayout {
    HistoryRowKind Kind = HistoryRowKind::Empty;
    AnsiString Left;
    AnsiString Note;
};

// How a list row shows its line (at most its first 255 characters). A result line is split
// before the space in front of its first '['; without a '[' it all goes to the note position.
HistoryRowLayout LayoutHistoryRow(const AnsiString& line);
