// Painting of TZULLabel: background, text or effect picture, glyph, bevel and borders.
#include "base/qt/QtBase.h"
#include "controls/ZULLabel.h"

#include <QPainter>

using namespace ZULCanvas;

namespace {

// U+2026 is the one-character ellipsis, used for the marker of ShowEllipses and shortened file
// paths; shortened plain captions use three dots instead.
const QChar kEllipsis(0x2026);

// Measured to reserve room on the right for the ellipsis marker.
QString EllipsisAndSpace() {
    return QString(kEllipsis) + QLatin1Char(' ');
}

} // namespace

QString TZULLabel::DisplayText() const {
    // An empty caption shows NoChooseCaption, which paintEvent draws in silver.
    return ToQString(caption_.empty() ? noChooseCaption_ : caption_);
}

bool TZULLabel::TooWide() const {
    // File labels shorten by path instead, so they never switch to the wide-text layouts.
    if (labelTyp_ == ltfile) {
        return false;
    }
    // The room is the width less the glyph and 12 pixels; at width 100 with a 16-pixel glyph, text
    // wider than 72 counts as too wide.
    return TextWidth(font_, DisplayText()) > width() - GlyphWidth() - 12;
}

TZULLabel::Anchor TZULLabel::TextAnchor() const {
    const int w = width();
    const int h = height();
    // When the text does not fit, the centred layouts fall back to left alignment, so the
    // shortened text starts at the edge instead of spilling both ways.
    const bool tooWide = TooWide();
    const int textHeight = TextHeight(font_);
    // Right-aligned layouts end 3 pixels from the edge, or further left by the ellipsis marker's
    // width plus 2 when ShowEllipses reserves room for it.
    const int rightX = w - 3 - (showEllipses_ ? TextWidth(font_, EllipsisAndSpace()) + 2 : 0);
    Anchor a{4, 2, TextAlign::Left};
    switch (layout_) {
    case lylefttop:
        break;
    case lycentertop:
        a = tooWide ? Anchor{2, 2, TextAlign::Left} : Anchor{w / 2, 2, TextAlign::Center};
        break;
    case lyrighttop:
        a = {rightX, 2, TextAlign::Right};
        break;
    case lycenter:
        a = tooWide ? Anchor{4, 0, TextAlign::Left} : Anchor{w / 2, 0, TextAlign::Center};
        a.y = (h - textHeight) / 2;
        break;
    case lycenterbottom:
        a = tooWide ? Anchor{2, 0, TextAlign::Left} : Anchor{w / 2, 0, TextAlign::Center};
        a.y = h - textHeight - 2;
        break;
    case lycenterleft:
        a = {4, (h - textHeight) / 2, TextAlign::Left};
        break;
    case lycenterright:
        a = {rightX, (h - textHeight) / 2, TextAlign::Right};
        break;
    }
    // The top margin shifts every layout, the centred and bottom ones included.
    a.y += captionMarginTop_;
    return a;
}

void TZULLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font_);
    FillRect(p, 0, 0, width(), height(), color_);
    // The hover fill is used only by the lthoover type, and only when its colour is not clNone.
    if (hover_ && colorHoover_ != clNone && labelTyp_ == lthoover) {
        FillRect(p, 0, 0, width(), height(), colorHoover_);
    }
    const Anchor anchor = TextAnchor();
    TColor textColor = hover_ ? colorHooverText_ : fontColor_;
    // An empty caption is drawn in silver whatever the hover or font colour, which marks the
    // NoChooseCaption placeholder.
    if (caption_.empty()) {
        textColor = clSilver;
    }
    switch (labelTyp_) {
    case ltnormal:
    case lthyperlink:
    case lthoover:
        PaintTextAndGlyph(p, anchor, textColor);
        break;
    case ltfile:
        PaintFile(p, anchor, textColor);
        break;
    case ltglow:
    case ltraised:
    case ltlowered:
        PaintEffect(p);
        break;
    case ltshadowed:
    // These types draw no text; only the background and the frame are painted.
    case ltprinter:
        break;
    }
    PaintFrame(p);
}

void TZULLabel::DrawGlyph(QPainter& p, int x, int y) const {
    p.drawImage(x, y, TransparentImage(glyph_));
}

void TZULLabel::DrawText(QPainter& p, int x, int y, const QString& text, TColor color,
                         TextAlign align) const {
    // A disabled label is drawn etched: a white copy one pixel down and right, under a
    // button-shadow copy.
    if (isEnabled()) {
        TextOut(p, x, y, text, color, align);
    } else {
        TextOut(p, x + 1, y + 1, text, clWhite, align);
        TextOut(p, x, y, text, clBtnShadow, align);
    }
}

void TZULLabel::PaintTextAndGlyph(QPainter& p, Anchor a, TColor textColor) {
    const int w = width();
    const int h = height();
    const int gw = GlyphWidth();
    int x = a.x;
    // A glyph 1 pixel wide or less is not drawn, yet its width still counts against the text room.
    if (gw > 1) {
        const int gh = glyph_.height();
        // Centres the glyph on the text line; a 16-pixel glyph beside 13-pixel text at y 4 goes to
        // 4 - 1 = 3.
        const int gy = a.y - (gh - TextHeight(font_)) / 2;
        switch (layout_) {
        case lylefttop:
        case lycenterleft:
            DrawGlyph(p, x, gy);
            x += gw;
            break;
        case lyrighttop:
        case lycenterright:
            // Right-aligned text ends where the glyph begins, so the glyph sits to the right of
            // the text.
            x -= gw;
            DrawGlyph(p, x, gy);
            break;
        case lycentertop:
            // Centred layouts place the glyph in the middle of the label by itself; the text
            // anchor is not moved.
            DrawGlyph(p, (w - gw) / 2, 0);
            break;
        case lycenter:
            DrawGlyph(p, (w - gw) / 2, (h - gh) / 2);
            break;
        case lycenterbottom:
            DrawGlyph(p, (w - gw) / 2, h - gh);
            break;
        }
    }
    if (!captionVisible_) {
        return;
    }
    QString text = DisplayText();
    // Only an enabled label is shortened; a disabled one draws the full text.
    if (isEnabled() && TooWide()) {
        // The shortest prefix (two characters at least) whose "..." form fills the room.
        const int limit = w - 12 - gw;
        const QString full = text;
        // Stops at the first prefix whose dotted form reaches the limit; the size check ends the
        // loop once the whole text has been tried.
        for (qsizetype n = 2;; ++n) {
            text = full.left(n) + QStringLiteral("...");
            if (TextWidth(font_, text) >= limit || n >= full.size()) {
                break;
            }
        }
    }
    DrawText(p, x, a.y, text, textColor, a.align);
}

void TZULLabel::PaintFile(QPainter& p, Anchor a, TColor textColor) {
    if (!captionVisible_) {
        return;
    }
    const int w = width();
    const int h = height();
    int x = a.x;
    TextAlign align = TextAlign::Left;
    switch (layout_) {
    case lylefttop:
    case lycenterleft:
        x += 4;
        break;
    case lyrighttop:
    case lycenterright:
        x = w - 4;
        align = TextAlign::Right;
        break;
    case lycentertop:
    case lycenter:
    case lycenterbottom:
        align = TextAlign::Center;
        break;
    }
    // e is the room kept for the ellipsis marker (its width with a space, plus 4), subtracted from
    // the limit whether or not the marker is drawn.
    const int e = TextWidth(font_, EllipsisAndSpace()) + 4;
    int g = 0;
    const int gw = GlyphWidth();
    if (gw > 1) {
        DrawGlyph(p, 2, (h - glyph_.height()) / 2);
        // The text start moves right by the glyph width plus 2 for every alignment.
        x += gw + 2;
        g = gw + 2;
    }
    const int limit = w - 12 - e - g;
    const QString full = DisplayText();
    // Folders are dropped first; if even that result is wider than the limit, the full text is cut
    // to the shortest prefix that reaches the limit, and the marker is forced on. Limits of 12 or
    // less skip this cut.
    QString shown = ZULLabelMinimizePath(full, font_, limit);
    bool cut = false;
    if (TextWidth(font_, shown) > limit && limit > 12) {
        for (qsizetype n = 1; n <= full.size(); ++n) {
            shown = full.left(n);
            if (TextWidth(font_, shown) >= limit) {
                break;
            }
        }
        cut = true;
    }
    DrawText(p, x, a.y, shown, textColor, align);
    if (showEllipses_ || cut) {
        QFont bold = font_;
        bold.setBold(true);
        p.setFont(bold);
        // The marker is drawn bold at a fixed place near the right edge, whatever the text
        // alignment.
        TextOut(p, w - e + 2, a.y, QString(kEllipsis), isEnabled() ? textColor : clBtnShadow);
        p.setFont(font_);
        // The separator line left of the marker appears only with ShowEllipses, a single bevel and
        // hover.
        if (showEllipses_ && bevel_ == bfsingle && hover_) {
            p.setPen(Pen(colorEllipsesLine_));
            Line(p, {w - e - 3, 0}, {w - e - 3, h});
        }
    }
}

void TZULLabel::PaintEffect(QPainter& p) {
    // The pre-built picture is drawn as it is; it is null when the caption is hidden or the type
    // was not an effect type at the last caption update.
    if (!captionVisible_ || effect_.isNull()) {
        return;
    }
    const int w = width();
    const int h = height();
    const int ew = effect_.width();
    const int eh = effect_.height();
    QPoint at;
    // The picture carries its own 4-pixel margin, so it is placed flush with the edges; the
    // caption margin and the glyph play no part here.
    switch (layout_) {
    case lylefttop:
        at = {0, 0};
        break;
    case lycentertop:
        at = {(w - ew) / 2, 0};
        break;
    case lyrighttop:
        at = {w - ew, 0};
        break;
    case lycenter:
        at = {(w - ew) / 2, (h - eh) / 2};
        break;
    case lycenterbottom:
        at = {(w - ew) / 2, h - eh};
        break;
    case lycenterleft:
        at = {0, (h - eh) / 2};
        break;
    case lycenterright:
        at = {w - ew, (h - eh) / 2};
        break;
    }
    p.drawImage(at, effect_);
}

void TZULLabel::PaintFrame(QPainter& p) {
    const int w = width();
    const int h = height();
    // The first colour draws the left and top edges and the second the right and bottom; bottomEnd
    // sets where the bottom edge stops on the left, 1 for the bevels and 0 for the single frame.
    const auto frame = [&](TColor first, TColor second, int bottomEnd) {
        p.setPen(Pen(first));
        Polyline(p, {{0, h}, {0, 0}, {w, 0}});
        p.setPen(Pen(second));
        Polyline(p, {{w - 1, 1}, {w - 1, h - 1}, {bottomEnd, h - 1}});
    };
    switch (bevel_) {
    case bfnone:
        break;
    case bfraised:
        frame(clBtnHighlight, clBtnShadow, 1);
        break;
    case bflowered:
        frame(clBtnShadow, clBtnHighlight, 1);
        break;
    case bfsingle:
        frame(colorSingleBorder_, colorSingleBorder_, 0);
        break;
    }
    // The borders chosen in the set are drawn after the bevel, in their own colour.
    p.setPen(Pen(colorBorder_));
    EdgeLines(p, w, h, borders_.Contains(blbl_Left), borders_.Contains(blbl_top),
              borders_.Contains(blbl_right), borders_.Contains(blbl_bottom));
}
