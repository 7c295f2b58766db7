/*
 * A number input whose value lives in value_ and reaches the editor only through FormatStep, which
 * clamps it, splits it into integer and fraction and writes its text. Each of the value getters
 * calls FormatStep first. Typed text is parsed on every key release and applied by ApplyStep after
 * the single-shot delay or on Enter, while arrow keys apply at once. ApplyStep raises
 * OnDelayedChange only when the shown text differs from the last applied one. The editor's key and
 * focus events reach the control through its event filter, which passes them to the handlers.
 */
#include "controls/SpezialSpin.h"

#include "base/qt/QtBase.h"
#include "controls/ControlAccessibility.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

TSpezialSpin::TSpezialSpin(QWidget* parent) : QWidget(parent) {
    resize(120, 20);
    setFocusPolicy(Qt::StrongFocus);

    editor_ = new QLineEdit(this);
    editor_->setFrame(false);
    editor_->setGeometry(2, 2, 40, editor_->height());
    editor_->setText(QStringLiteral("0"));
    // The filter lets the control see the editor's key and focus events before the editor does, so
    // a handler can swallow a key.
    editor_->installEventFilter(this);
    // Focus given to the control lands in the editor.
    setFocusProxy(editor_);
    // Applies the default text colour and the white background to the editor's palette.
    SetEditorColor(editorColor_);

    // After the last key release this timer waits changeDelay_ ms and then applies the typed text
    // once; each key press stops it and each release starts it again.
    delayTimer_ = new QTimer(this);
    delayTimer_->setSingleShot(true);
    delayTimer_->setTimerType(Qt::PreciseTimer);
    delayTimer_->setInterval(changeDelay_);
    connect(delayTimer_, &QTimer::timeout, this, [this] { ApplyStep(); });

    // Drives RepeatStep at its interval while it runs.
    repeatTimer_ = new QTimer(this);
    repeatTimer_->setTimerType(Qt::PreciseTimer);
    connect(repeatTimer_, &QTimer::timeout, this, &TSpezialSpin::RepeatStep);

    // Tahoma 8 pt: 11 pixels.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    // Set only now that the editor exists, because changeEvent passes each font change on to
    // editor_.
    setFont(tahoma);
    DoLayout();
}

TSpezialSpin::~TSpezialSpin() {
    // A pending delayed change is dropped, not applied.
    delayTimer_->stop();
}

void TSpezialSpin::SetNachkommaStellen(int value) {
    // The steps as literals: the same doubles as 10 to the minus n, without pulling the
    // power function's code and tables into memory at the start.
    static constexpr std::array<double, 9> kSteps = {1.0,  0.1,  0.01, 1e-3, 1e-4,
                                                     1e-5, 1e-6, 1e-7, 1e-8};
    // Counts out of range are clamped: 12 gives 8 decimals and a step of 1e-8, while -1 gives 0
    // decimals and a step of 1.
    nachkommaStellen_ = std::clamp(value, 0, static_cast<int>(kSteps.size()) - 1);
    step_ = kSteps[static_cast<std::size_t>(nachkommaStellen_)];
    FormatStep();
}

void TSpezialSpin::SetChangeDelay(int value) {
    // A delay of zero or less falls back to 400 ms, not to the starting value of 1500.
    changeDelay_ = value <= 0 ? 400 : value;
    delayTimer_->setInterval(changeDelay_);
}

double TSpezialSpin::ValueReal() {
    FormatStep();
    return value_;
}

void TSpezialSpin::SetValueReal(double value) {
    delayTimer_->stop();
    value_ = value;
    FormatStep();
}

// The integer part is truncated toward zero: -2.7 gives -2, and ValuePrec gives the rest, about
// -0.7.
int TSpezialSpin::Value() {
    FormatStep();
    return intPart_;
}

void TSpezialSpin::SetValue(int value) {
    SetValueReal(value);
}

double TSpezialSpin::ValuePrec() {
    FormatStep();
    return fracPart_;
}

QString TSpezialSpin::ValueText() {
    FormatStep();
    return editor_->text();
}

void TSpezialSpin::SetMaxValue(double value) {
    // A maximum of 0 or less leaves the value unbounded above; FormatStep applies the new bound at
    // once.
    maxValue_ = value;
    FormatStep();
}

void TSpezialSpin::SetMinValue(double value) {
    // The minimum always applies: with the starting minimum of 0, a negative value is raised to 0.
    minValue_ = value;
    FormatStep();
}

void TSpezialSpin::SetMarginTop(int value) {
    if (marginTop_ != value) {
        marginTop_ = value;
        DoLayout();
    }
}

void TSpezialSpin::SetEditorEnabled(bool value) {
    editorEnabled_ = value;
    editor_->setReadOnly(!value);
}

void TSpezialSpin::SetTextCenter(bool value) {
    textCenter_ = value;
    editor_->setAlignment((value ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    update();
}

void TSpezialSpin::SetColor(TColor value) {
    color_ = value;
    parentColor_ = false;
    update();
}

void TSpezialSpin::SetParentColor(bool value) {
    parentColor_ = value;
    update();
}

void TSpezialSpin::SetBorderWidth(int value) {
    // Clamped to 0..2 before the layout uses it.
    borderWidth_ = std::clamp(value, 0, 2);
    DoLayout();
    update();
}

void TSpezialSpin::SetBorderColWidth1(TColor value) {
    borderColWidth1_ = value;
    update();
}

void TSpezialSpin::SetArrowSize(int value) {
    // Clamped to 6..72, so 4 becomes 6.
    arrowSize_ = std::clamp(value, 6, 72);
    update();
}

void TSpezialSpin::SetArrowColor(TColor value) {
    arrowColor_ = value;
    update();
}

void TSpezialSpin::SetTextBefore(const QString& value) {
    textBefore_ = value;
    MeasureTexts();
    DoLayout();
    update();
}

void TSpezialSpin::SetTextAfter(const QString& value) {
    textAfter_ = value;
    MeasureTexts();
    DoLayout();
    update();
}

void TSpezialSpin::SetTextSpacing(int value) {
    textSpacing_ = value;
    DoLayout();
    update();
}

void TSpezialSpin::SetEditorColor(TColor value) {
    editorColor_ = value;
    QPalette pal = editor_->palette();
    // Only the text colour follows the value; the editor's background is always set to white.
    pal.setColor(QPalette::Text, ToQColor(value));
    pal.setColor(QPalette::Base, Qt::white);
    editor_->setPalette(pal);
}

void TSpezialSpin::SetTausenderZeichen(bool value) {
    tausenderZeichen_ = value;
    FormatStep();
}

void TSpezialSpin::SetTextBeforeSubScriptcCount(int value) {
    if (subScriptCount_ != value) {
        subScriptCount_ = value;
        update();
    }
}

void TSpezialSpin::SetFontColor(TColor value) {
    fontColor_ = value;
    update();
}

void TSpezialSpin::FormatStep() {
    // Settling cancels the pending delayed apply. OnDelayedChange then waits for the next
    // ApplyStep, which still finds the text different from lastApplied_.
    delayTimer_->stop();
    // The maximum is checked first, so a minimum above it wins: with max 5, min 10 and value 7 the
    // value ends as 10.
    if (maxValue_ > 0 && value_ > maxValue_) {
        value_ = maxValue_;
    }
    if (value_ < minValue_) {
        value_ = minValue_;
    }
    // The integer part is a 32-bit number; values beyond its range saturate.
    const double whole = std::trunc(value_);
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // NaN gives 0, and 3e9 saturates to 2147483647.
    intPart_ = std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, lo, hi));
    fracPart_ = value_ - whole;
    // Every reading of the value comes here; an unchanged text is left alone rather than laid
    // out again, and the caret of a user typing stays where it is.
    if (!formatted_ || formatted_->value != value_ || formatted_->decimals != nachkommaStellen_ ||
        formatted_->thousands != tausenderZeichen_ || formatted_->plus != plusZeichen_) {
        formatted_ = TFormatted{
            value_, nachkommaStellen_, tausenderZeichen_, plusZeichen_,
            SpezialSpinFormat(value_, nachkommaStellen_, tausenderZeichen_, plusZeichen_)};
    }
    if (editor_->text() != formatted_->text) {
        editor_->setText(formatted_->text);
    }
    // reportedValue_ starts at 0, so a control whose value stays 0 never reports a change.
    if (value_ != reportedValue_) {
        reportedValue_ = value_;
        ControlAccessibility::NotifyValueChanged(this, value_);
    }
}

void TSpezialSpin::EnterValue(double value) {
    delayTimer_->stop();
    // Stopping the timer first keeps a delayed apply of older typed text from following this
    // value.
    value_ = value;
    ApplyStep();
}

void TSpezialSpin::KeyStep(int direction) {
    // Resetting the stride makes a key step exactly one step_, whatever earlier steps left in
    // repeatIncrement_.
    repeatIncrement_ = 0;
    Step(direction);
    ApplyStep();
}

void TSpezialSpin::ApplyStep() {
    // OnDelayedChange may delete the control, and the guard keeps the code from touching it
    // afterwards.
    QPointer<TSpezialSpin> self(this);
    FormatStep();
    // Only a change of the shown text counts. lastApplied_ starts empty, so the first apply
    // reports even an unchanged value whenever the shown text is not empty.
    if (editor_->text() != lastApplied_ && OnDelayedChange) {
        OnDelayedChange(this);
        if (!self) {
            return;
        }
    }
    // Recorded even when no handler is set, so a handler assigned later hears only later changes.
    lastApplied_ = editor_->text();
    if (editor_->hasFocus()) {
        // With all text selected, the next typed digits replace the number.
        editor_->selectAll();
    }
}

void TSpezialSpin::Step(int direction) {
    // The stride grows by step_ on each call until KeyStep resets it: with a step of 0.1 from 0,
    // three calls give 0.1, 0.3 and 0.6.
    repeatIncrement_ += step_;
    value_ += direction * repeatIncrement_;
    FormatStep();
}

bool TSpezialSpin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Returning true swallows the key when a handler zeroed it, and the editor never sees
            // the key.
            return EditorKeyDown(static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            // The release still goes on to the editor.
            EditorKeyUp(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::FocusIn:
            // The editor holds the focus, but for a reader the spin control is the focused
            // object (the editor is none of its own).
            ControlAccessibility::NotifyFocused(this);
            if (OnEnter) {
                OnEnter(this);
            }
            break;
        case QEvent::FocusOut:
            if (OnExit) {
                OnExit(this);
            }
            break;
        default:
            break;
        }
    }
    // Every event that is not swallowed goes on to the editor.
    return QWidget::eventFilter(watched, event);
}

bool TSpezialSpin::EditorKeyDown(QKeyEvent* event) {
    // Each press stops the wait and the release starts it again, so the delay counts from the last
    // key.
    delayTimer_->stop();
    return SpezialSpinKeys::RaiseKeyDown(this, *event, OnKeyDown, OnKeyPress);
}

void TSpezialSpin::EditorKeyUp(QKeyEvent* event) {
    // A held key repeats its press, but only its final release counts.
    if (event->isAutoRepeat()) {
        return;
    }
    QPointer<TSpezialSpin> self(this);
    const Qt::KeyboardModifiers shift = event->modifiers();
    // This is the key as the handler left it. A zeroed key falls to the default case, but
    // OnArrowKeyChanged still hears it.
    const int key = SpezialSpinKeys::RaiseKeyUp(this, *event, OnKeyUp);
    if (!self) {
        return;
    }
    if (editorEnabled_) {
        // Text that is not a number keeps the previous value, and FormatStep later puts that
        // value's text back.
        if (const auto parsed = SpezialSpinParse(editor_->text())) {
            value_ = *parsed;
        }
        // The timer starts even for keys that changed nothing.
        delayTimer_->start();
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter applies at once, and FormatStep in ApplyStep stops the timer that was just
        // started.
        ApplyStep();
        // self is checked again because OnDelayedChange may have deleted the control.
        if (self && shift.testFlag(Qt::ControlModifier) && OnKeySTRGENTER) {
            OnKeySTRGENTER(this);
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_PageDown:
    case Qt::Key_Down:
    case Qt::Key_Left:
        // Steps come on release, and auto-repeat releases return early, so holding Up gives one
        // step. PageUp and Right each move one step, as Up does.
        if (allowArrowKeyChange_) {
            const bool up = key == Qt::Key_PageUp || key == Qt::Key_Up || key == Qt::Key_Right;
            KeyStep(up ? 1 : -1);
        }
        break;
    default:
        break;
    }
    // Raised for every key that is released, not only arrow keys, after any step.
    if (self && OnArrowKeyChanged) {
        OnArrowKeyChanged(this, key, shift);
    }
}

void TSpezialSpin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DoLayout();
    update();
}

void TSpezialSpin::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The editor takes the control's font, and the captions are measured again before the
        // layout uses their widths.
        editor_->setFont(font());
        MeasureTexts();
        DoLayout();
        update();
    } else if (event->type() == QEvent::EnabledChange) {
        update();
        // The editor follows the control's enabled state, so a disabled control takes no typing.
        editor_->setEnabled(isEnabled());
        editor_->update();
    }
}

void TSpezialSpin::MeasureTexts() {
    // Caption widths in pixels of the widget's font, which DoLayout uses in each caller.
    const QFontMetrics fm(font());
    widthBefore_ = fm.horizontalAdvance(textBefore_);
    widthAfter_ = fm.horizontalAdvance(textAfter_);
}
