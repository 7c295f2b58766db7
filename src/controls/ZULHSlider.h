#pragma once
// The program's own slider: a track, the part filled up to the value, an optional marker line
// and a drawn or pictured button, horizontal or vertical. The value follows the pointer while
// a mouse button is held; moves are reported through OnMoveChange, the end through OnChange.

#include "base/AnsiString.h"
#include "base/Colors.h"

#include <QImage>
#include <QWidget>
#include <functional>

enum TTrackBarOrientation { trHorizontal, trVertical };

class TZULHSlider : public QWidget {
public:
    using NotifyEvent = std::function<void(QObject* Sender)>;
    using TPoswhileMoving = std::function<void(QObject* Sender, int MPosition)>;

    explicit TZULHSlider(QWidget* parent = nullptr);

    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);
    int Position() const { return position_; }
    void SetPosition(int value);
    // As a Position write, but without OnChange and nothing at all for the current value.
    void SetPositionSilent(int value);

    // Whether Tab reaches the control (the arrow, page, Home and End keys then move
    // it); off by default, as the
    // the strip's own Tab order leaves the flat controls out.
    bool TabStop() const;
    void SetTabStop(bool value);
    bool ShowValueHint() const { return showValueHint_; }
    void SetShowValueHint(bool value) { showValueHint_ = value; }
    bool ShowValueLine() const { return showValueLine_; }
    void SetShowValueLine(bool value);
    int ValueLineAt() const { return valueLineAt_; }
    void SetValueLineAt(int value);
    // Used when at least 2 pixels wide, otherwise the button is drawn.
    QImage Button() const { return button_; }
    void SetButton(const QImage& value);
    bool ButtonMiniSized() const { return buttonMiniSized_; }
    void SetButtonMiniSized(bool value);
    AnsiString HintBaseText() const { return hintBaseText_; }
    void SetHintBaseText(const AnsiString& value) { hintBaseText_ = value; }
    bool HintValueAsPercent() const { return hintValueAsPercent_; }
    void SetHintValueAsPercent(bool value) { hintValueAsPercent_ = value; }
    TTrackBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTrackBarOrientation value);
    // Kept for form data; the value follows the pointer while a button is held in any case.
    bool ChangebyMouseMoving() const { return changeByMouseMoving_; }
    void SetChangebyMouseMoving(bool value) { changeByMouseMoving_ = value; }
    TColor HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(TColor value);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value);
    TColor ButtonColor() const { return buttonColor_; }
    void SetButtonColor(TColor value);
    TColor BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(TColor value);
    bool FlatStyle() const { return flatStyle_; }
    void SetFlatStyle(bool value);

    // The grey picture a disabled slider shows instead of Button.
    const QImage& GreyButton() const { return greyButton_; }
    // The text the value hint shows for the current Position.
    QString ValueHintText() const;

    NotifyEvent OnChange;
    TPoswhileMoving OnMoveChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The track as the classic canvas counts it (right and bottom are exclusive).
    struct Geometry {
        int buttonSize;
        int left;
        int top;
        int right;
        int bottom;
        int length;
    };

    Geometry TrackGeometry() const;
    int ButtonPosition(const Geometry& g) const;
    int PositionAt(QPoint pos) const;
    void PrepareGreyButton();
    void StorePosition(int value);
    // Every change of Position goes through here, so a reader hears of it.
    void SetPositionField(int value);
    void PaintHorizontal(QPainter& p, const Geometry& g);
    void PaintVertical(QPainter& p, const Geometry& g);

    int maxValue_ = 10;
    int position_ = 0;
    bool showValueHint_ = false;
    bool showValueLine_ = false;
    int valueLineAt_ = 0;
    QImage button_;
    bool buttonMiniSized_ = false;
    AnsiString hintBaseText_;
    bool hintValueAsPercent_ = false;
    TTrackBarOrientation orientation_ = trHorizontal;
    bool changeByMouseMoving_ = true;
    TColor highlightColor_ = clHighlight;
    TColor borderColor_ = clBtnShadow;
    TColor buttonColor_ = clHighlight;
    TColor backgroundColor_ = clWindow;
    bool flatStyle_ = false;

    bool dragging_ = false;
    QImage greyButton_;
};
