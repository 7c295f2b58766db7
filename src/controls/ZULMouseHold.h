#pragma once
// When a control that repeats while a mouse button is held on it has to stop on its own: the
// release that would end the repeat can no longer reach it.

class QEvent;
class QWidget;

namespace ZULMouseHold {

// Whether `event`, sent to `control`, keeps the release away from it: the control was hidden
// (alone or with its window), disabled, or a modal window now blocks its window.
bool EndedBy(const QWidget& control, const QEvent& event);

// Whether the mouse events, the release among them, go elsewhere: to an open popup or to another
// widget holding the mouse grab. The control is told nothing of it, so it asks as it repeats.
bool TakenAway(const QWidget& control);

} // namespace ZULMouseHold
