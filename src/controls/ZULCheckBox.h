#pragma once
// The program's own check box: a 12 × 12 tick-box or radio-dot picture with a one-line caption,
// toggled on mouse release and reported through OnChange. Boxes of one parent that share a
// non-zero GroupIndex act as radio buttons. It never takes the keyboard focus.

#include "base/AnsiString.h"
#include "base/Colors.h"
#include "controls/ZULPicture.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

enum TCheckBoxStyle { cs_Hook, cs_Dot };

class TZULCheckBox : public QWidget {
public:
    using NotifyEvent = std::function<void(QObject* Sender)>;

    explicit TZULCheckBox(QWidget* parent = nullptr);

    AnsiString Caption() const { return caption_; }
    void SetCaption(const AnsiString& value);
    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    bool RightHand() const { return rightHand_; }
    void SetRightHand(bool value);
    TColor HookColor() const { return hookColor_; }
    void SetHookColor(TColor value);
    bool Look3D() const { return look3D_; }
    void SetLook3D(bool value);
    TCheckBoxStyle Style() const { return style_; }
    void SetStyle(TCheckBoxStyle value);
    bool BackgroundOpak() const { return backgroundOpak_; }
    void SetBackgroundOpak(bool value);
    TColor BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(TColor value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value);
    int YKorrekturText() const { return yKorrekturText_; }
    void SetYKorrekturText(int value);
    bool AutoBoldRadioButton() const { return autoBold_; }
    void SetAutoBoldRadioButton(bool value);
    // Colour of the caption (the control's font is QWidget::font()).
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);

    // What a click does: the box toggles (a group member becomes checked) and OnChange is
    // raised. The mouse release runs it; so do assistive technologies.
    void Toggle();

    // Whether Tab reaches the control (Space then toggles it); off by default, as the
    // strip's own Tab order leaves the flat controls out.
    bool TabStop() const;
    void SetTabStop(bool value);

    // True from a mouse-button press on the box to the next release that reaches it.
    bool Pressed() const { return pressed_; }

    // The width at which the whole caption shows beside the picture, in the current font and
    // at the current height.
    int CaptionFitWidth() const;

    // OnClick is kept for form data; every reaction goes through OnChange.
    NotifyEvent OnClick;
    NotifyEvent OnChange;
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseExit;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum Picture { HookSet, HookEmpty, HookDisabled, CircSet, CircEmpty, CircDisabled };

    void GroupUpdate();
    // Every change of Checked goes through here, so a reader hears of it.
    void StoreChecked(bool value);
    const TZULPicture& CurrentPicture() const;
    // The gap around the picture, which centres it vertically; the caption starts after the
    // gap to the picture's right.
    int PictureMargin() const;

    AnsiString caption_;
    bool checked_ = false;
    bool rightHand_ = false;
    TColor hookColor_ = clBlue;
    bool look3D_ = false;
    TCheckBoxStyle style_ = cs_Hook;
    bool backgroundOpak_ = false;
    TColor backgroundColor_ = clBtnFace;
    int groupIndex_ = 0;
    int yKorrekturText_ = 0;
    bool autoBold_ = false;
    TColor fontColor_ = clWindowText;
    bool pressed_ = false;
    std::array<TZULPicture, 6> pictures_;
};
