/*
 * Implements the slider's value handling. Setters store Position through StorePosition and
 * SetPositionField, which keep it at 0 or above and notify accessibility only on a real change.
 * Mouse drags map the pointer to a value through TrackGeometry and PositionAt, raising
 * OnMoveChange on each move and OnChange on release. With TabStop set, keys move the value through
 * SetPosition. The grey button is rebuilt whenever Button is set.
 */
#include "controls/ZULHSlider.h"

#include "base/qt/QtBase.h"
#include "controls/ControlAccessibility.h"
#include "controls/ZULCanvas.h"
#include "controls/ZULTabStop.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>

// A 1×1 picture is narrower than 2 pixels, so by default the button is drawn rather than pictured.
TZULHSlider::TZULHSlider(QWidget* parent) : QWidget(parent), button_(1, 1, QImage::Format_RGB32) {
    setFocusPolicy(Qt::NoFocus);
    resize(200, 20);
    button_.fill(Qt::black);
    PrepareGreyButton();
}

void TZULHSlider::StorePosition(int value) {
    // Only the lower bound is enforced here; the keyboard and accessibility paths clamp to
    // MaxValue before calling in.
    SetPositionField(std::max(value, 0));
    if (showValueHint_) {
        setToolTip(ValueHintText());
    }
    update();
}

void TZULHSlider::SetPosition(int value) {
    StorePosition(value);
    // OnChange is raised even when the value did not change.
    if (OnChange) {
        OnChange(this);
    }
}

void TZULHSlider::SetPositionSilent(int value) {
    // An unchanged value returns at once, which also skips the hint refresh and the repaint.
    if (value != position_) {
        StorePosition(value);
    }
}

void TZULHSlider::SetMaxValue(int value) {
    // A maximum below 1 becomes 1, which keeps the divisions by maxValue_ away from zero. A
    // Position above the new maximum is pulled down to it.
    maxValue_ = std::max(value, 1);
    SetPositionField(std::min(position_, maxValue_));
    update();
}

void TZULHSlider::SetShowValueLine(bool value) {
    showValueLine_ = value;
    update();
}

void TZULHSlider::SetValueLineAt(int value) {
    valueLineAt_ = value;
    update();
}

void TZULHSlider::SetButton(const QImage& value) {
    button_ = value;
    PrepareGreyButton();
    update();
}

void TZULHSlider::SetButtonMiniSized(bool value) {
    buttonMiniSized_ = value;
    update();
}

void TZULHSlider::SetOrientation(TTrackBarOrientation value) {
    orientation_ = value;
    update();
}

void TZULHSlider::SetHighlightColor(TColor value) {
    highlightColor_ = value;
    update();
}

void TZULHSlider::SetBorderColor(TColor value) {
    borderColor_ = value;
    update();
}

void TZULHSlider::SetButtonColor(TColor value) {
    buttonColor_ = value;
    update();
}

void TZULHSlider::SetBackgroundColor(TColor value) {
    backgroundColor_ = value;
    update();
}

void TZULHSlider::SetFlatStyle(bool value) {
    flatStyle_ = value;
    update();
}

void TZULHSlider::SetPositionField(int value) {
    if (value != position_) {
        position_ = value;
        ControlAccessibility::NotifyValueChanged(this, position_);
    }
}

QString TZULHSlider::ValueHintText() const {
    int n = position_;
    const QString base = ToQString(hintBaseText_);
    const QString prefix = base.isEmpty() ? QString() : base + QLatin1Char(' ');
    if (!hintValueAsPercent_) {
        return prefix + QString::number(n);
    }
    // A value of 0 stays 0%. For example, Position 5 of 10 gives 50%, and 1 of 8 gives 12.5, which
    // becomes 12%.
    if (n > 0) {
        // Halves go to the even neighbour.
        n = static_cast<int>(std::nearbyint(static_cast<double>(n) / maxValue_ * 100.0));
    }
    return prefix + QString::number(n) + QLatin1Char('%');
}

void TZULHSlider::PrepareGreyButton() {
    greyButton_ = QImage();
    // A null picture leaves the grey picture null as well.
    if (button_.isNull()) {
        return;
    }
    // The stored button itself is converted, so Button returns the RGB32 image.
    button_ = button_.convertToFormat(QImage::Format_RGB32);
    greyButton_ = ZULCanvas::GreyImage(button_, 8, 164);
}

TZULHSlider::Geometry TZULHSlider::TrackGeometry() const {
    // Pictures under 2 pixels wide count as the 8-pixel drawn button.
    const int s = button_.width() >= 2 ? button_.width() : 8;
    Geometry g{s, 0, 0, 0, 0, 0};
    if (orientation_ == trHorizontal) {
        // For a 200 × 20 slider with the drawn button, this gives left 4, top 3, right 192, bottom
        // 16 and a length of 188.
        g.left = s / 2;
        g.top = 3;
        g.right = width() - s;
        g.bottom = height() - 4;
        g.length = g.right - g.left;
    } else {
        g.left = 3;
        g.top = s / 2;
        g.right = width() - 4;
        g.bottom = height() - s;
        g.length = g.bottom - g.top;
    }
    return g;
}

int TZULHSlider::ButtonPosition(const Geometry& g) const {
    // A track no longer than the button leaves no room to move, so the button stays at one fixed
    // place.
    if (g.length <= g.buttonSize) {
        return g.buttonSize;
    }
    // Position 5 of 10 on a 188-pixel track gives 5 × 18.8 + 4 = 98.
    const int p = static_cast<int>(position_ * (static_cast<double>(g.length) / maxValue_)) +
                  g.buttonSize / 2;
    if (p > g.length) {
        // Past the end of the track, the button is pinned one button size from the far edge.
        return (orientation_ == trHorizontal ? width() : height()) - g.buttonSize;
    }
    return p;
}

int TZULHSlider::PositionAt(QPoint pos) const {
    const Geometry g = TrackGeometry();
    if (g.length <= 0) {
        return 0; // no track to measure against
    }
    const int c = orientation_ == trHorizontal ? pos.x() : pos.y();
    // This is the inverse of ButtonPosition. On the same 188-pixel track, a pointer at x 100 gives
    // 10 / 188 × 96 ≈ 5.1, which is truncated to 5 and then clamped to 0…MaxValue.
    const int value =
        static_cast<int>(static_cast<double>(maxValue_) / g.length * (c - g.buttonSize / 2));
    return std::clamp(value, 0, maxValue_);
}

void TZULHSlider::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // A press alone does not move the value; the first move after it does.
    dragging_ = true;
}

void TZULHSlider::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (!dragging_) {
        return;
    }
    // The value changes only while dragging, and OnMoveChange is raised on every move, even when
    // the value is unchanged.
    SetPositionField(PositionAt(event->position().toPoint()));
    update();
    if (showValueHint_) {
        setToolTip(ValueHintText());
        QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
    }
    if (OnMoveChange) {
        OnMoveChange(this, position_);
    }
}

void TZULHSlider::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // OnChange is raised on every release, even when no move changed the value.
    dragging_ = false;
    update();
    if (OnChange) {
        OnChange(this);
    }
}

bool TZULHSlider::TabStop() const {
    return TZULTabStop::IsSet(this);
}

void TZULHSlider::SetTabStop(bool value) {
    TZULTabStop::Set(this, value, [this](const QKeyEvent& key) {
        // A tenth of the range per page, at least one step.
        const int page = std::max(1, maxValue_ / 10);
        // For example, a maximum of 255 gives 25 per page, and a maximum of 5 gives 1.
        int target = position_;
        switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Down:
            target -= 1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Up:
            target += 1;
            break;
        case Qt::Key_PageDown:
            target -= page;
            break;
        case Qt::Key_PageUp:
            target += page;
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = maxValue_;
            break;
        default:
            return false;
        }
        // The clamp holds the value at the ends of the range; SetPosition still raises OnChange
        // when the value stays put.
        SetPosition(std::clamp(target, 0, maxValue_));
        return true;
    });
}
