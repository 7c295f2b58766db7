#pragma once
// The edits the buttons make to the input line's text: inserting pi or the remembered value
// at the caret and enclosing the selection in brackets. Positions are 0-based caret
// positions: the caret at c stands after the first c characters.

#include "base/AnsiString.h"

struct InputEdit {
    AnsiString Text;
    int Caret = 0; // where the caret goes, nothing selected
};

// pi with 15 significant digits ("3,14159265358979") at the caret; the caret goes to the end
// of the whole text. At most 255 characters after the caret are kept.
InputEdit InsertPi(const AnsiString& text, int caret);

// `inserted` at the caret; the caret goes right after it.
InputEdit InsertAtCaret(const AnsiString& text, int caret, const AnsiString& inserted);

// The selected characters enclosed in "(" and ")", the caret right after the ")". At most 255
// characters after the selection are kept.
InputEdit EncloseSelection(const AnsiString& text, int start, int length);

// Without a selection the brackets go to the end of the text and the caret one place right of
// where it stood, between them when it stood at the end.
InputEdit AppendBrackets(const AnsiString& text, int caret);

// A text pasted (or dropped) into a one-line field: its first line, without the tabs and line
// breaks around it. A spreadsheet cell or a line of terminal output comes as "1.234,56\r\n";
// the spaces inside ("1 234,56 + 1") are the field's to read.
AnsiString PastedLine(const AnsiString& text);
