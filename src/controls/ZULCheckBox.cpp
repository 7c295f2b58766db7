/*
 * Implements the check box. Most setters store the value and repaint only when it really changes,
 * and paintEvent places the picture and caption from the widget's height. A mouse release, the
 * Space key or an accessibility action runs Toggle. Every change of the checked state goes through
 * StoreChecked, so accessibility hears of it. GroupUpdate clears the other boxes of the same
 * parent that share a non-zero group index, and can move the bold font to the selected one. The
 * six pictures are loaded for each box in the order of the Picture enum, which CurrentPicture
 * indexes by.
 */
#include "controls/ZULCheckBox.h"

#include "base/qt/QtBase.h"
#include "controls/CheckBoxPictures.h"
#include "controls/ControlAccessibility.h"
#include "controls/PngPicture.h"
#include "controls/ZULCanvas.h"
#include "controls/ZULTabStop.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

using namespace ZULCanvas;

// The pictures live in a resource file compiled into the static library; register it once.
static void LoadCheckBoxResources() {
    // A function-local static is initialised only once, so the resource registration runs for the
    // first box only, however many boxes are built.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(checkbox);
        return true;
    }();
    (void)loaded;
}

namespace {

// The design bitmap for scale 1, drawn from its shapes for every other scale.
TZULPicture LoadPicture(const char* name, TCheckBoxPicture shapes) {
    // The PNG serves scale 1. The lambda captures the shape kind by value, so the picture can be
    // redrawn later at any other scale.
    const TZULPicture picture(
        PngPicture(QStringLiteral(":/checkbox/%1.png").arg(QLatin1String(name))),
        [shapes](qreal scale) { return DrawCheckBoxPicture(shapes, scale); });
    // The round pictures show the parent through their margin (the bottom-left pixel's colour).
    if (shapes == TCheckBoxPicture::CircSet || shapes == TCheckBoxPicture::CircEmpty ||
        shapes == TCheckBoxPicture::CircDisabled) {
        return picture.Converted(TransparentImage);
    }
    // Square pictures are converted to RGB32, which drops any alpha channel, so they are drawn
    // opaque.
    return picture.Converted(
        [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); });
}

// The font with no style but, when `bold`, bold.
QFont WithStyle(QFont font, bool bold) {
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace

TZULCheckBox::TZULCheckBox(QWidget* parent) : QWidget(parent) {
    LoadCheckBoxResources();
    // The box never takes the focus itself; keyboard use comes only through SetTabStop.
    setFocusPolicy(Qt::NoFocus);
    resize(80, 20);
    // The order must match the Picture enum, because CurrentPicture and PictureMargin index this
    // array by its values.
    pictures_ = {LoadPicture("CB_HOOKSET", TCheckBoxPicture::HookSet),
                 LoadPicture("CB_HOOKLEER", TCheckBoxPicture::HookEmpty),
                 LoadPicture("CB_HOOKNA", TCheckBoxPicture::HookDisabled),
                 LoadPicture("CB_CIRCSET", TCheckBoxPicture::CircSet),
                 LoadPicture("CB_CIRCLEER", TCheckBoxPicture::CircEmpty),
                 LoadPicture("CB_CIRCNA", TCheckBoxPicture::CircDisabled)};
}

void TZULCheckBox::SetCaption(const AnsiString& value) {
    if (value != caption_) {
        caption_ = value;
        update();
        // The accessible name falls back to the caption, so readers are told that the name may
        // have changed.
        ControlAccessibility::NotifyNameChanged(this);
    }
}

void TZULCheckBox::SetChecked(bool value) {
    if (value != checked_) {
        StoreChecked(value);
        // Runs after StoreChecked, so this box already holds its new state when the group is
        // updated.
        GroupUpdate();
        update();
    }
}

void TZULCheckBox::SetRightHand(bool value) {
    if (value != rightHand_) {
        rightHand_ = value;
        update();
    }
}

void TZULCheckBox::SetHookColor(TColor value) {
    if (value != hookColor_) {
        hookColor_ = value;
        update();
    }
}

void TZULCheckBox::SetLook3D(bool value) {
    if (value != look3D_) {
        look3D_ = value;
        update();
    }
}

void TZULCheckBox::SetStyle(TCheckBoxStyle value) {
    if (value != style_) {
        style_ = value;
        update();
    }
}

void TZULCheckBox::SetBackgroundOpak(bool value) {
    // Unlike the setters above, this setter and the ones after it repaint even when the value is
    // unchanged.
    backgroundOpak_ = value;
    update();
}

void TZULCheckBox::SetBackgroundColor(TColor value) {
    backgroundColor_ = value;
    update();
}

void TZULCheckBox::SetGroupIndex(int value) {
    groupIndex_ = value;
    // Joining a non-zero group clears the checked state of the boxes that already use that index.
    GroupUpdate();
}

void TZULCheckBox::SetYKorrekturText(int value) {
    yKorrekturText_ = value;
    update();
}

void TZULCheckBox::SetAutoBoldRadioButton(bool value) {
    if (value != autoBold_) {
        autoBold_ = value;
        // When auto-bold is switched on, GroupUpdate sets the fonts at once; switching it off
        // leaves the fonts as they are.
        GroupUpdate();
        update();
    }
}

void TZULCheckBox::SetFontColor(TColor value) {
    fontColor_ = value;
    update();
}

void TZULCheckBox::GroupUpdate() {
    // Index 0 means the box belongs to no group, and without a parent there are no siblings to
    // search.
    if (groupIndex_ == 0 || parentWidget() == nullptr) {
        return;
    }
    // This box's own Checked is not consulted: the others are cleared in any case.
    for (QObject* child : parentWidget()->children()) {
        auto* box = dynamic_cast<TZULCheckBox*>(child);
        if (box == nullptr) {
            continue;
        }
        if (box != this && box->groupIndex_ == groupIndex_) {
            // StoreChecked is used rather than SetChecked, so clearing a sibling starts no nested
            // GroupUpdate; its repaint follows below.
            box->StoreChecked(false);
            if (autoBold_) {
                box->setFont(WithStyle(box->font(), false));
            }
        } else if (autoBold_) {
            // This branch also runs for boxes of other groups, and it always bolds this box, not
            // the visited one.
            setFont(WithStyle(font(), true));
        }
        box->update();
    }
}

void TZULCheckBox::StoreChecked(bool value) {
    if (value == checked_) {
        return;
    }
    checked_ = value;
    QAccessible::State changed;
    // The flag marks which state changed, not its new value.
    changed.checked = true;
    ControlAccessibility::NotifyStateChanged(this, changed);
}

const TZULPicture& TZULCheckBox::CurrentPicture() const {
    const bool dot = style_ == cs_Dot;
    // A disabled unchecked box shows the same empty picture as an enabled one; only the checked
    // picture has a disabled form.
    if (!isEnabled()) {
        if (checked_) {
            return pictures_[dot ? CircDisabled : HookDisabled];
        }
        return pictures_[dot ? CircEmpty : HookEmpty];
    }
    if (checked_) {
        return pictures_[dot ? CircSet : HookSet];
    }
    return pictures_[dot ? CircEmpty : HookEmpty];
}

int TZULCheckBox::PictureMargin() const {
    // For example, a height of 20 and a 12-pixel picture give a margin of 4. The HookSet picture
    // stands for the size of all six.
    return (height() - pictures_[HookSet].height()) / 2;
}

int TZULCheckBox::CaptionFitWidth() const {
    return pictures_[HookSet].width() + 2 * PictureMargin() +
           TextWidth(font(), ToQString(caption_));
}

void TZULCheckBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (backgroundOpak_) {
        FillRect(p, 0, 0, width(), height(), backgroundColor_);
    }
    const TZULPicture& reference = pictures_[HookSet];
    const int m = PictureMargin();
    // When right-handed, the picture sits one margin in from the right edge: a width of 80, a
    // height of 20 and a 12-pixel picture put it at x 64.
    const int left = rightHand_ ? width() - m - reference.width() : m;
    CurrentPicture().Draw(p, left, m);

    p.setFont(font());
    const QString text = ToQString(caption_);
    const int top = (height() - TextHeight(font())) / 2 + yKorrekturText_;
    // When right-handed, the caption ends one margin before the picture, at x 60 in that example;
    // otherwise it starts after the picture and two margins, at x 20.
    const int textLeft =
        rightHand_ ? left - m - TextWidth(font(), text) : reference.width() + 2 * m;
    if (isEnabled()) {
        TextOut(p, textLeft, top, text, pressed_ ? hookColor_ : fontColor_);
    } else {
        TextOut(p, textLeft, top, text, clWindow);
        TextOut(p, textLeft + 1, top + 1, text, clWindow);
        // The window colour is drawn one pixel down and to the right, then the shadow colour on
        // top, which gives the disabled caption an engraved look.
        TextOut(p, textLeft, top, text, clBtnShadow);
    }
}

void TZULCheckBox::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    pressed_ = true;
    update();
}

void TZULCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button keeps the pointer captured; the release of another button is
    // noticed only over the box.
    if (event->button() != Qt::LeftButton && !rect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    pressed_ = false;
    // OnChange, raised inside Toggle, may destroy the box. The guarded pointer is then null, and
    // the base handler is skipped.
    QPointer<TZULCheckBox> self(this);
    Toggle();
    if (self) {
        QWidget::mouseReleaseEvent(event);
    }
}

void TZULCheckBox::Toggle() {
    // A click on the selected member of a group leaves it selected.
    StoreChecked(groupIndex_ != 0 || !checked_);
    if (groupIndex_ != 0) {
        GroupUpdate();
    }
    update();
    // OnChange is raised on every Toggle, even when a selected group member stays selected and
    // nothing has changed.
    if (OnChange) {
        OnChange(this);
    }
}

void TZULCheckBox::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (OnMouseEnter) {
        OnMouseEnter(this);
    }
}

void TZULCheckBox::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (OnMouseExit) {
        OnMouseExit(this);
    }
}

void TZULCheckBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The picture and the caption colour depend on isEnabled, so a change of the enabled state
    // needs a repaint.
    if (event->type() == QEvent::EnabledChange) {
        update();
    }
}

bool TZULCheckBox::TabStop() const {
    return TZULTabStop::IsSet(this);
}

void TZULCheckBox::SetTabStop(bool value) {
    // Space toggles the box as a click would; the handler returns false for every other key.
    TZULTabStop::Set(this, value, [this](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Space) {
            return false;
        }
        Toggle();
        return true;
    });
}
