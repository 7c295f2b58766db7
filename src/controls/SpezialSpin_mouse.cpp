// The spin control's arrow buttons under the mouse: a press steps, holding repeats with a
// growing step from a timer, and the hold ends with the release or when the release can no
// longer arrive.
#include "controls/SpezialSpin.h"
#include "controls/ZULMouseHold.h"

#include <QMouseEvent>
#include <QTimer>

namespace {

// A held arrow button steps for the first time after 100 ms, then every 250 ms.
constexpr int FirstStepDelay = 100;
constexpr int RepeatInterval = 250;

} // namespace

void TSpezialSpin::mousePressEvent(QMouseEvent* event) {
    mouseHeld_ = true;
    delayTimer_->stop();
    // Every hold starts with a single step, whatever an arrow key's step left behind.
    repeatIncrement_ = 0;
    const QPoint pos = event->position().toPoint();
    upPressed_ = upRect_.contains(pos);
    downPressed_ = downRect_.contains(pos);
    update();
    // Held: the steps come from the event loop, each one step larger than the one before, until
    // the release or whatever keeps the release away ends the hold.
    repeatTimer_->start(FirstStepDelay);
    editor_->setCursorPosition(0);
    editor_->setFocus();
}

void TSpezialSpin::HoldStep() {
    editor_->setCursorPosition(0);
    if (upPressed_) {
        Step(1);
    }
    if (downPressed_) {
        Step(-1);
    }
}

void TSpezialSpin::RepeatStep() {
    if (ZULMouseHold::TakenAway(*this)) {
        EndHold();
        return;
    }
    repeatTimer_->start(RepeatInterval);
    HoldStep();
}

void TSpezialSpin::mouseReleaseEvent(QMouseEvent* /*event*/) {
    // A click released before the first step of the repeat still moves one step.
    if (mouseHeld_ && repeatIncrement_ == 0) {
        HoldStep();
    }
    EndHold();
}

void TSpezialSpin::EndHold() {
    repeatTimer_->stop();
    mouseHeld_ = false;
    upPressed_ = false;
    downPressed_ = false;
    delayTimer_->stop();
    repeatIncrement_ = 0;
    update();
    if (OnDelayedChange) {
        OnDelayedChange(this);
    }
}

bool TSpezialSpin::event(QEvent* event) {
    if (mouseHeld_ && ZULMouseHold::EndedBy(*this, *event)) {
        // The hold ends as on a release, and its report may delete the control.
        QPointer<TSpezialSpin> self(this);
        EndHold();
        if (!self) {
            return true;
        }
    }
    return QWidget::event(event);
}
