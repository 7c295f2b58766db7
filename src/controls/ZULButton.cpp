#include "controls/ZULButton.h"

#include "controls/ControlAccessibility.h"
#include "controls/ZULCanvas.h"
#include "controls/ZULMouseHold.h"
#include "controls/ZULTabStop.h"

#include <QCursor>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

QImage MakePressedPattern() {
    QImage img(640, 64, QImage::Format_RGB32);
    auto blend = [](QRgb c) {
        const int g = (qRed(c) + 218) >> 1;
        return qRgb(g, g, g);
    };
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = (x + y) % 2 == 0 ? 255 : 192;
            line[x] = qRgb(g, g, g);
        }
        line[0] = blend(line[0]);
        line[1] = blend(line[1]);
    }
    for (int y = 0; y < 2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::transform(line, line + img.width(), line, blend);
    }
    return img;
}

} // namespace

const QImage& TZULButton::PressedPattern() {
    static const QImage pattern = MakePressedPattern();
    return pattern;
}

const QImage& TZULButton::PatternBrushImage() {
    static const QImage brush = PressedPattern().copy(0, 0, 8, 8);
    return brush;
}

TZULButton::TZULButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    resize(64, 24);
    QImage empty(1, 1, QImage::Format_RGB32);
    empty.fill(Qt::white);
    glyph_ = empty;

    holdTimer_ = new QTimer(this);
    holdTimer_->setInterval(80);
    holdTimer_->setTimerType(Qt::PreciseTimer);
    connect(holdTimer_, &QTimer::timeout, this, &TZULButton::RaiseMouseHold);
}

template <typename T> void TZULButton::Assign(T& field, T value) {
    if (field != value) {
        field = value;
        update();
    }
}

void TZULButton::SetCaption(const QString& value) {
    if (caption_ != value) {
        Assign(caption_, value);
        ControlAccessibility::NotifyNameChanged(this);
    }
}
void TZULButton::SetCaptionPosition(TBSTextPos value) {
    Assign(captionPosition_, value);
}
void TZULButton::SetColorHighlight(TColor value) {
    Assign(colorHighlight_, value);
}
void TZULButton::SetColorEdgeLight(TColor value) {
    Assign(colorEdgeLight_, value);
}
void TZULButton::SetColorEdgeShadow(TColor value) {
    Assign(colorEdgeShadow_, value);
}
void TZULButton::SetColorHighlightText(TColor value) {
    Assign(colorHighlightText_, value);
}
void TZULButton::SetColorSpezialFrame(TColor value) {
    Assign(colorSpezialFrame_, value);
}
void TZULButton::SetColorAllwaysBorder(TColor value) {
    Assign(colorAllwaysBorder_, value);
}
void TZULButton::SetColorBackground(TColor value) {
    Assign(colorBackground_, value);
}
void TZULButton::SetSpezialFrame(bool value) {
    Assign(spezialFrame_, value);
}
void TZULButton::SetMargin(int value) {
    Assign(margin_, value);
}
void TZULButton::SetEdgestyle(TBStil value) {
    Assign(edgestyle_, value);
}
void TZULButton::SetShowAllwaysSimpleBorder(bool value) {
    Assign(showAllwaysSimpleBorder_, value);
}
void TZULButton::SetShowBackgroundColor(bool value) {
    Assign(showBackgroundColor_, value);
}
void TZULButton::SetFontColor(TColor value) {
    Assign(fontColor_, value);
}
void TZULButton::SetColorDownBackGround(TColor value) {
    Assign(colorDownBackGround_, value);
}
void TZULButton::SetColorButtonDownText(TColor value) {
    Assign(colorButtonDownText_, value);
}

void TZULButton::SetShowAllwaysColor(bool value) {
    showAllwaysColor_ = value;
    update();
}

void TZULButton::SetGlyph(const TZULPicture& value) {
    // A picture drawn with its own transparency keeps it; a bitmap is keyed by a colour.
    glyph_ = value.isNull() ? value : value.Converted([](const QImage& image) {
        return image.hasAlphaChannel() ? image : image.convertToFormat(QImage::Format_RGB32);
    });
    // The variants of an earlier glyph must not show up in its place.
    colour_.reset();
    grey_.reset();
    faded_.reset();
    update();
}

void TZULButton::SetDown(bool value) {
    if (down_ != value) {
        StoreDown(value);
        GroupUpdate();
        update();
    }
}

void TZULButton::StoreDown(bool value) {
    if (down_ == value) {
        return;
    }
    down_ = value;
    QAccessible::State changed;
    changed.checked = true;
    changed.pressed = true;
    ControlAccessibility::NotifyStateChanged(this, changed);
}

template <class Convert>
const TZULPicture& TZULButton::Variant(std::optional<TZULPicture>& variant,
                                       Convert&& convert) const {
    if (!variant) {
        // The variants keep the glyph's bottom-left pixel, so they share its transparent
        // colour. No picture has none.
        variant = glyph_.isNull() ? TZULPicture() : glyph_.Converted(convert);
    }
    return *variant;
}

const TZULPicture& TZULButton::Colour() const {
    return Variant(colour_, ZULCanvas::TransparentImage);
}

const TZULPicture& TZULButton::Grey() const {
    return Variant(grey_, [](const QImage& image) {
        return ZULCanvas::TransparentImage(ZULCanvas::GreyImage(image, 1, 0));
    });
}

const TZULPicture& TZULButton::Faded() const {
    return Variant(faded_, [](const QImage& image) {
        return ZULCanvas::TransparentImage(ZULCanvas::GreyImage(image, 4, 160));
    });
}

void TZULButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    SetHover(true);
}

void TZULButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    SetHover(false);
}

void TZULButton::SetHover(bool value) {
    // The pointer enters or leaves once: the leave that follows a release outside, after a
    // drag has already taken the pointer off, reports nothing new.
    if (hover_ == value) {
        return;
    }
    hover_ = value;
    if (isEnabled()) {
        update();
    }
    const NotifyEvent& event = value ? OnMouseIn : OnMouseOut;
    if (event) {
        event(this);
    }
}

void TZULButton::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled()) {
        return;
    }
    held_ = true;
    ctrl_ = event->modifiers().testFlag(Qt::ControlModifier);
    shift_ = event->modifiers().testFlag(Qt::ShiftModifier);
    update();
    if (OnMouseHold) {
        // The handler runs at once and then every 80 ms from the event loop, until the release
        // or whatever keeps the release away ends the hold. It may delete the button, so
        // nothing follows it here.
        holdTimer_->start();
        RaiseMouseHold();
    }
}

void TZULButton::RaiseMouseHold() {
    if (ZULMouseHold::TakenAway(*this)) {
        EndHold();
    } else if (OnMouseHold) {
        OnMouseHold(this);
    }
}

void TZULButton::EndHold() {
    holdTimer_->stop();
    held_ = false;
    update();
}

bool TZULButton::event(QEvent* event) {
    if (held_ && ZULMouseHold::EndedBy(*this, *event)) {
        EndHold();
    }
    return QWidget::event(event);
}

void TZULButton::mouseMoveEvent(QMouseEvent* event) {
    if (held_) {
        // While a mouse button is held the button keeps the pointer and the window system
        // reports no leaving or entering: the position decides, so the pressed look goes
        // when the pointer is dragged off (a release there clicks nothing) and comes back
        // with it.
        SetHover(rect().contains(event->position().toPoint()));
        update();
    }
}

void TZULButton::mouseReleaseEvent(QMouseEvent* event) {
    holdTimer_->stop();
    QPointer<TZULButton> self(this);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        held_) {
        Click();
        if (!self) {
            return;
        }
    }
    GroupUpdate();
    ctrl_ = event->modifiers().testFlag(Qt::ControlModifier);
    shift_ = event->modifiers().testFlag(Qt::ShiftModifier);
    held_ = false;
    update();
}

void TZULButton::Click() {
    SetDown(!down_);
    if (normalFlat_) {
        SetDown(false);
    }
    if (popupMenu_) {
        popupMenu_->setProperty("PopupComponent", QVariant::fromValue<QObject*>(this));
        popupMenu_->popup(QCursor::pos());
        update();
        return;
    }
    // The handler may delete the button (it closes what holds it): nothing of it is touched
    // afterwards then.
    QPointer<TZULButton> self(this);
    if (buttontyp_ == typ_normal) {
        if (ctrl_) {
            if (OnSTRGClick) {
                OnSTRGClick(this);
            }
        } else if (shift_) {
            if (OnSHIFTClick) {
                OnSHIFTClick(this);
            }
        } else if (OnClick) {
            OnClick(this);
        }
    } else {
        OpenExecuteTarget();
    }
    if (self) {
        update();
    }
}

void TZULButton::Press() {
    ctrl_ = false;
    shift_ = false;
    QPointer<TZULButton> self(this);
    Click();
    if (self) {
        GroupUpdate();
    }
}

void TZULButton::OpenExecuteTarget() const {
    // Handed to the desktop's default handler, never to a shell: an address with a scheme
    // (http:, mailto:, file:) as it is, anything else as a local file or folder.
    if (buttonExecute_.isEmpty()) {
        return;
    }
    const QUrl url(buttonExecute_);
    const bool hasScheme = url.isValid() && url.scheme().size() > 1;
    QDesktopServices::openUrl(hasScheme ? url : QUrl::fromLocalFile(buttonExecute_));
}

void TZULButton::GroupUpdate() {
    if (groupIndex_ == 0 || parentWidget() == nullptr) {
        return;
    }
    const auto siblings = parentWidget()->findChildren<TZULButton*>(Qt::FindDirectChildrenOnly);
    for (TZULButton* b : siblings) {
        if (b == this) {
            if (!normalFlat_) {
                StoreDown(true);
            }
        } else if (b->groupIndex_ == groupIndex_ && !b->normalFlat_) {
            b->StoreDown(false);
        }
    }
    for (TZULButton* b : siblings) {
        b->update();
    }
}

void TZULButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) {
        update();
    } else if (event->type() == QEvent::ToolTipChange) {
        // A button that shows no caption is named after its hint.
        ControlAccessibility::NotifyNameChanged(this);
    }
}

bool TZULButton::TabStop() const {
    return TZULTabStop::IsSet(this);
}

void TZULButton::SetTabStop(bool value) {
    TZULTabStop::Set(this, value, [this](const QKeyEvent& key) {
        if (!TZULTabStop::IsActivationKey(key)) {
            return false;
        }
        Press();
        return true;
    });
}
