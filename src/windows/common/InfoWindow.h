#pragma once
// How the main window opens the info, help and preferences window without knowing it: the
// preferences it edits and the one call that shows it.

#include "base/Colors.h"
#include "base/Preferences.h"

#include <functional>

class QWidget;

// Called with the frame colour the user chose; the main window applies it and hides and
// shows itself so that the frame is repainted.
using TFrameColourChosen = std::function<void(TColor colour)>;

// Opens the info window for `mainWindow` (its owner): the preferences are copied in, the
// window placed against the main window and the first monitor and shown modally; when it
// closes the preferences are copied back and the window is freed. `onFrameColour` receives a
// frame colour chosen meanwhile.
void ShowInfoWindow(QWidget* mainWindow, TPreferences& preferences,
                    const TFrameColourChosen& onFrameColour);
