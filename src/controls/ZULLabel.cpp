/*
 * Implements the label's setters, its click and hover handling and its tab-stop hookup. Most
 * setters store the value and request a repaint. Those that change how the caption looks (font,
 * font colour, glow colour, label type) go through CaptionUpdate instead. CaptionUpdate rebuilds
 * or drops the effect picture, reapplies auto width, repaints, reports a real caption change to
 * accessibility, and fires OnChange when the label is visible to its parent. A click is a left
 * press followed by a left release inside the label; it runs OnClick, which by default calls
 * Execute. While the pointer is over an enabled hyperlink label, the label holds an application
 * override cursor.
 */
#include "controls/ZULLabel.h"

#include "base/qt/QtBase.h"
#include "controls/ControlAccessibility.h"
#include "controls/ZULTabStop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

using namespace ZULCanvas;

// The label never takes focus; OnClick defaults to Execute, so only a hyperlink label reacts to a
// click until a caller replaces the handler.
TZULLabel::TZULLabel(QWidget* parent) : QWidget(parent), font_(QStringLiteral("Tahoma"), 8) {
    setFocusPolicy(Qt::NoFocus);
    resize(200, 20);
    OnClick = [this](QObject*) { Execute(); };
}

TZULLabel::~TZULLabel() {
    // Releases the override cursor if this label still owns it, for example when it is destroyed
    // while hovered; otherwise the hand cursor would stay on the whole application.
    SetAppCursor(false);
}

bool TZULLabel::IsEffectType() const {
    // These are the types painted from the pre-rendered effect picture instead of as live text.
    return labelTyp_ == ltglow || labelTyp_ == ltraised || labelTyp_ == ltlowered;
}

void TZULLabel::SetLabelTyp(TLtype value) {
    labelTyp_ = value;
    // A hyperlink gets a fixed look (blue, underlined, not bold, italic or struck out) that
    // overwrites FontColor and Font, so those must be set after the type to change them;
    // CaptionUpdate then refits auto width to the new font.
    if (value == lthyperlink) {
        fontColor_ = clBlue;
        font_.setBold(false);
        font_.setItalic(false);
        font_.setStrikeOut(false);
        font_.setUnderline(true);
        CaptionUpdate(caption_);
    } else if (IsEffectType()) {
        // Effect types need the picture rebuilt for the new type, because raised and lowered
        // differ in which sides get light and dark.
        CaptionUpdate(caption_);
    }
    update();
}

void TZULLabel::SetLabelLayout(TLayout value) {
    layout_ = value;
    update();
}

void TZULLabel::SetLabelBevel(TBevelFrame value) {
    bevel_ = value;
    update();
}

void TZULLabel::SetShowEllipses(bool value) {
    showEllipses_ = value;
    update();
}

void TZULLabel::SetBorders(TBorders value) {
    borders_ = value;
    update();
}

void TZULLabel::SetColor(TColor value) {
    if (value == color_) {
        return;
    }
    color_ = value;
    update();
}

void TZULLabel::SetColorHoover(TColor value) {
    colorHoover_ = value;
    update();
}

void TZULLabel::SetColorGlow(TColor value) {
    // Black would make the halo indistinguishable from the text pixels it is built around.
    colorGlow_ = value == 0 ? RGBColor(1, 0, 0) : value;
    // CaptionUpdate rebuilds the halo, but it also repaints, refits auto width and fires OnChange
    // even though the caption text is unchanged.
    CaptionUpdate(caption_);
}

void TZULLabel::SetColorSingleBorder(TColor value) {
    colorSingleBorder_ = value;
    update();
}

void TZULLabel::SetColorEllipsesLine(TColor value) {
    colorEllipsesLine_ = value;
    update();
}

void TZULLabel::SetColorBorder(TColor value) {
    colorBorder_ = value;
    update();
}

void TZULLabel::SetCaption(const AnsiString& value) {
    // The full caption update runs even for the same text; only the accessibility name notice
    // depends on an actual change.
    CaptionUpdate(value);
}

void TZULLabel::SetCaptionVisible(bool value) {
    captionVisible_ = value;
    // The picture was not built while the caption was hidden; build it before it is shown.
    if (value && IsEffectType() && effect_.isNull()) {
        BuildEffectPicture();
    }
    update();
}

void TZULLabel::SetCaptionMarginTop(int value) {
    captionMarginTop_ = value;
    update();
}

void TZULLabel::SetNoChooseCaption(const AnsiString& value) {
    noChooseCaption_ = value;
    update();
}

void TZULLabel::SetFont(const QFont& value) {
    font_ = value;
    CaptionUpdate(caption_);
}

void TZULLabel::SetFontColor(TColor value) {
    fontColor_ = value;
    CaptionUpdate(caption_);
}

void TZULLabel::SetGlyph(const QImage& value) {
    glyph_ = value;
    if (autoWidth_) {
        // The glyph width enters the auto width, so a new glyph refits it.
        ApplyAutoWidth();
    }
    update();
}

void TZULLabel::SetShowDesigntimeFrame(bool value) {
    showDesigntimeFrame_ = value;
    update();
}

void TZULLabel::SetDesigntimeFrameColor(TColor value) {
    designtimeFrameColor_ = value;
    update();
}

void TZULLabel::SetAutoWidth(bool value) {
    // Turning auto width off keeps the current width; turning it on fits the width at once.
    if (value == autoWidth_) {
        return;
    }
    autoWidth_ = value;
    if (value) {
        ApplyAutoWidth();
    }
}

void TZULLabel::ApplyAutoWidth() {
    // Width is the caption's text width plus the glyph width plus 18 pixels, and the height is
    // untouched; a 60-pixel caption with a 16-pixel glyph gives 94. The caption is measured, not
    // the NoChooseCaption shown in its place when it is empty.
    resize(TextWidth(font_, ToQString(caption_)) + GlyphWidth() + 18, height());
}

void TZULLabel::CaptionUpdate(const AnsiString& value) {
    // Compared before the assignment so that the accessibility notice fires only on a real change.
    const bool renamed = value != caption_;
    caption_ = value;
    // The picture exists only for effect types with a visible caption and is dropped otherwise,
    // which is why SetCaptionVisible builds it when the caption is shown.
    if (IsEffectType() && captionVisible_) {
        BuildEffectPicture();
    } else {
        effect_ = QImage();
    }
    if (autoWidth_) {
        ApplyAutoWidth();
    }
    update();
    if (renamed) {
        ControlAccessibility::NotifyNameChanged(this);
    }
    // isVisibleTo(parent) ignores whether the parent itself is on screen, so OnChange also fires
    // for a label that is not hidden on a parent not yet shown; a label without a parent uses its
    // own visibility.
    const bool visible = parentWidget() != nullptr ? isVisibleTo(parentWidget()) : isVisible();
    if (OnChange && visible) {
        OnChange(this);
    }
}

void TZULLabel::Execute() {
    // Non-hyperlink labels ignore Execute, so the default OnClick does nothing for them.
    if (labelTyp_ != lthyperlink) {
        return;
    }
    // Only web and mail targets are handed on; a file path or any other scheme is ignored,
    // so a label can never start a program.
    const QUrl url = QUrl::fromUserInput(ToQString(execute_));
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                          scheme == QLatin1String("mailto"))) {
        QDesktopServices::openUrl(url);
    }
}

void TZULLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Only a left press arms a click; other buttons leave pressed_ as it is.
        pressed_ = true;
    }
    QWidget::mousePressEvent(event);
}

void TZULLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs an earlier left press and a left release still inside the rectangle; dragging
    // out before releasing cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
    }
    QWidget::mouseReleaseEvent(event);
    // OnClick runs after pressed_ is cleared and after the base handler, so the press state is
    // already reset when the handler runs.
    if (click && OnClick) {
        OnClick(this);
    }
}

void TZULLabel::SetAppCursor(bool hand) {
    // ownsOverrideCursor_ keeps this label's set and restore calls paired; Qt's override cursors
    // form a stack, so an unpaired restore would pop another owner's cursor, and a second set
    // would need two restores.
    if (hand && !ownsOverrideCursor_) {
        QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
        ownsOverrideCursor_ = true;
    } else if (!hand && ownsOverrideCursor_) {
        QGuiApplication::restoreOverrideCursor();
        ownsOverrideCursor_ = false;
    }
}

void TZULLabel::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // A disabled label shows no hover and no hand cursor, but OnMouseEnter still fires.
    if (isEnabled()) {
        // Passing false for a non-link releases any cursor this label still held, for example
        // after its type changed while hovered.
        SetAppCursor(labelTyp_ == lthyperlink);
        hover_ = true;
        update();
    }
    if (OnMouseEnter) {
        OnMouseEnter(this);
    }
}

void TZULLabel::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // Only an enabled label clears hover and the cursor here; the destructor releases the cursor
    // as well.
    if (isEnabled()) {
        SetAppCursor(false);
        hover_ = false;
        update();
    }
    if (OnMouseLeave) {
        OnMouseLeave(this);
    }
}

bool TZULLabel::TabStop() const {
    return TZULTabStop::IsSet(this);
}

void TZULLabel::SetTabStop(bool value) {
    // The key handler returns true when it took the key: an activation key runs OnClick directly,
    // without the press and release test. Any other key, or a missing OnClick, returns false.
    TZULTabStop::Set(this, value, [this](const QKeyEvent& key) {
        if (!TZULTabStop::IsActivationKey(key) || !OnClick) {
            return false;
        }
        OnClick(this);
        return true;
    });
}
