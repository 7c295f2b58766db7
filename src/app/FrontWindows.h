#pragma once
// Brings the running copy to the user when a second start hands over to it.

class QWidget;

// Restores every visible window of the program that is minimised, raises them all and
// activates `main`. Hidden windows stay hidden.
void BringApplicationToFront(QWidget& main);
