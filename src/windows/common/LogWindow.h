#pragma once
// What the main window needs of the calculation log window without knowing it: it feeds the
// log the line of every calculation, saves its lines at the close, and places, shows and
// hides the window.

#include "base/AnsiString.h"

#include <functional>
#include <vector>

class QWidget;

class TLogWindow {
public:
    virtual ~TLogWindow() = default;

    // Puts a calculation's line at the top of the log and marks the log as not saved.
    virtual void InsertLogLine(const AnsiString& line) = 0;

    // The log's lines as stored, top first: the text split at its line breaks, where a break
    // at the very end opens no further line. The untouched log holds one empty line; a log
    // whose text the user deleted holds none.
    virtual std::vector<AnsiString> LogLines() const = 0;

    // Sets the caption "noch nicht gespeichert!". The main window calls it each time it opens
    // the window, so a caption naming an opened file does not outlive the opening.
    virtual void ShowNotSavedCaption() = 0;

    // The window itself, to place, show and hide it and to make it translucent.
    virtual QWidget& Window() = 0;

    // Raised whenever the window is hidden, by its own close box or by the main window; the
    // main window releases its log button then. Hiding never destroys the window.
    std::function<void()> OnFormHide;

    // Raised once, the first time the window manager's frame around the shown window is
    // known. Before that the window's outer size is its bare size, and a place worked out
    // from it (above the main window) would let the frame cover the main window.
    std::function<void()> OnFrameKnown;
};
