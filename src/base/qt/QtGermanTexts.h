#pragma once
// Qt's own texts in German, whatever the system's language: the buttons of its file, print,
// colour and input dialogs and message boxes, the entries of its context menus, the names of
// accessible actions. They are loaded when first needed, not at the start: most runs of the
// strip show none of them, and the translation costs memory from the moment it is loaded.

namespace QtGermanTexts {

// Installs the German texts in the application, once; later calls only answer whether that
// worked. Call it before making one of Qt's dialogs.
bool Load();

// Loads them before the first context menu opens and when a screen reader starts listening;
// dialogs still call Load() first.
void LoadWhenNeeded();

// Loads them when a screen reader listens already. Asking starts Qt's accessibility bridge
// and its connection to the session bus, which the strip's first frame does not need: the
// program asks once that frame is on the screen.
void LoadIfReaderListens();

} // namespace QtGermanTexts
