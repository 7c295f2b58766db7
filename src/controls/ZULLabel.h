#pragma once
// The program's own one-line label: nine label types (plain, file path, hyperlink, hover,
// three pre-rendered text effects, two that draw no text), seven layouts, bevel, single
// borders, an optional glyph, hover feedback and "..." shortening of captions that do not fit.
// It paints on its parent's surface and never takes the keyboard focus.

#include "base/AnsiString.h"
#include "base/Colors.h"
#include "controls/ZULCanvas.h"
#include "controls/ZULLinesSet.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>

enum TLtype {
    ltnormal,
    ltfile,
    lthyperlink,
    lthoover,
    ltglow,
    ltraised,
    ltlowered,
    ltshadowed,
    ltprinter
};
enum TLayout {
    lylefttop,
    lycentertop,
    lyrighttop,
    lycenter,
    lycenterbottom,
    lycenterleft,
    lycenterright
};
enum TBevelFrame { bfnone, bfraised, bflowered, bfsingle };
enum TBorder { blbl_Left, blbl_top, blbl_right, blbl_bottom };
using TBorders = ZULLinesSet<TBorder>;

class TZULLabel : public QWidget {
public:
    using NotifyEvent = std::function<void(QObject* Sender)>;

    explicit TZULLabel(QWidget* parent = nullptr);
    ~TZULLabel() override;

    TLtype LabelTyp() const { return labelTyp_; }
    void SetLabelTyp(TLtype value);
    TLayout LabelLayout() const { return layout_; }
    void SetLabelLayout(TLayout value);
    TBevelFrame LabelBevel() const { return bevel_; }
    void SetLabelBevel(TBevelFrame value);
    AnsiString LabelExecute() const { return execute_; }
    void SetLabelExecute(const AnsiString& value) { execute_ = value; }
    bool ShowEllipses() const { return showEllipses_; }
    void SetShowEllipses(bool value);
    TBorders Borders() const { return borders_; }
    void SetBorders(TBorders value);

    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TColor ColorHoover() const { return colorHoover_; }
    void SetColorHoover(TColor value);
    TColor ColorGlow() const { return colorGlow_; }
    void SetColorGlow(TColor value);
    TColor ColorSingleBorder() const { return colorSingleBorder_; }
    void SetColorSingleBorder(TColor value);
    TColor ColorEllipsesLine() const { return colorEllipsesLine_; }
    void SetColorEllipsesLine(TColor value);
    TColor ColorBorder() const { return colorBorder_; }
    void SetColorBorder(TColor value);
    TColor ColorHooverText() const { return colorHooverText_; }
    void SetColorHooverText(TColor value) { colorHooverText_ = value; }

    AnsiString Caption() const { return caption_; }
    void SetCaption(const AnsiString& value);
    bool CaptionVisible() const { return captionVisible_; }
    void SetCaptionVisible(bool value);
    int CaptionMarginTop() const { return captionMarginTop_; }
    void SetCaptionMarginTop(int value);
    AnsiString NoChooseCaption() const { return noChooseCaption_; }
    void SetNoChooseCaption(const AnsiString& value);

    // The label's own font and its colour; any change runs the caption update.
    QFont Font() const { return font_; }
    void SetFont(const QFont& value);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);

    // Drawn transparently (its bottom-left pixel is the transparent colour) when wider than 1.
    QImage Glyph() const { return glyph_; }
    void SetGlyph(const QImage& value);

    // There is no form designer in this program; the frame is kept for form data only.
    bool ShowDesigntimeFrame() const { return showDesigntimeFrame_; }
    void SetShowDesigntimeFrame(bool value);
    TColor DesigntimeFrameColor() const { return designtimeFrameColor_; }
    void SetDesigntimeFrameColor(TColor value);
    int Tag2() const { return tag2_; }
    void SetTag2(int value) { tag2_ = value; }
    bool AutoWidth() const { return autoWidth_; }
    void SetAutoWidth(bool value);

    // The effect picture of ltglow, ltraised and ltlowered; null for the other types.
    const QImage& EffectPicture() const { return effect_; }

    // Opens LabelExecute for a hyperlink label; the default OnClick.
    void Execute();

    NotifyEvent OnChange;
    NotifyEvent OnClick;

    // Whether Tab reaches the control (Space and Enter then click it); off by default, as the
    // strip's own Tab order leaves the flat controls out.
    bool TabStop() const;
    void SetTabStop(bool value);
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Anchor {
        int x;
        int y;
        ZULCanvas::TextAlign align;
    };

    void CaptionUpdate(const AnsiString& value);
    void BuildEffectPicture();
    void ApplyAutoWidth();
    void SetAppCursor(bool hand);
    bool IsEffectType() const;
    QString DisplayText() const;
    bool TooWide() const;
    int GlyphWidth() const { return glyph_.isNull() ? 0 : glyph_.width(); }
    Anchor TextAnchor() const;

    void PaintTextAndGlyph(QPainter& p, Anchor a, TColor textColor);
    void PaintFile(QPainter& p, Anchor a, TColor textColor);
    void PaintEffect(QPainter& p);
    void PaintFrame(QPainter& p);
    void DrawGlyph(QPainter& p, int x, int y) const;
    void DrawText(QPainter& p, int x, int y, const QString& text, TColor color,
                  ZULCanvas::TextAlign align) const;

    TLtype labelTyp_ = ltnormal;
    TLayout layout_ = lycenterleft;
    TBevelFrame bevel_ = bfnone;
    AnsiString execute_ = "mailto:info@zephcalc.example";
    bool showEllipses_ = false;
    TBorders borders_;
    TColor color_ = clNone;
    TColor colorHoover_ = clSilver;
    TColor colorGlow_ = RGBColor(255, 255, 192);
    TColor colorSingleBorder_ = clBtnShadow;
    TColor colorEllipsesLine_ = clBtnHighlight;
    TColor colorBorder_ = clBlack;
    TColor colorHooverText_ = clWindowText;
    AnsiString caption_;
    bool captionVisible_ = true;
    int captionMarginTop_ = 0;
    AnsiString noChooseCaption_;
    QFont font_;
    TColor fontColor_ = clWindowText;
    QImage glyph_;
    bool showDesigntimeFrame_ = false;
    TColor designtimeFrameColor_ = clPurple;
    int tag2_ = 0;
    bool autoWidth_ = false;

    bool hover_ = false;
    bool pressed_ = false;
    bool ownsOverrideCursor_ = false;
    QImage effect_;
};

// The file-path shortener of ltfile: leading folders give way to "...\" one at a time, then
// the drive and the remaining folders go, until the path fits `limit` pixels in `font` or only
// the file name is left. Both '\' and '/' separate folders.
QString ZULLabelMinimizePath(const QString& path, const QFont& font, int limit);
