#pragma once
// TZULButton: the program's flat button. It never takes the focus; at rest it shows only its
// glyph and caption, under the pointer a highlight with raised edges, while held or down a
// checkered pressed pattern with sunken edges. It works as push button, toggle button or
// radio-group member and can pop up a menu or open a document instead of clicking.

#include "base/Colors.h"
#include "controls/ZULPicture.h"

#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QTimer;

enum TBSTextPos {
    tp_none,
    tp_left,
    tp_right,
    tp_bottom,
    tp_top,
    tp_center,
    tp_Strikt_L,
    tp_Strikt_R
};
enum TBStil { bs_rectangle, bs_breakedrect, bs_architectural, bs_circle, bs_none, bs_rectHollow };
enum TBTNTyp { typ_normal, typ_execute };

class TZULButton : public QWidget {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(QObject* Sender)>;

    explicit TZULButton(QWidget* parent = nullptr);

    // The shared pressed pattern (640 x 64) and the 8 x 8 brush cut from its corner.
    static const QImage& PressedPattern();
    static const QImage& PatternBrushImage();

    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    TBSTextPos CaptionPosition() const { return captionPosition_; }
    void SetCaptionPosition(TBSTextPos value);
    TColor ColorHighlight() const { return colorHighlight_; }
    void SetColorHighlight(TColor value);
    TColor ColorEdgeLight() const { return colorEdgeLight_; }
    void SetColorEdgeLight(TColor value);
    TColor ColorEdgeShadow() const { return colorEdgeShadow_; }
    void SetColorEdgeShadow(TColor value);
    TColor ColorHighlightText() const { return colorHighlightText_; }
    void SetColorHighlightText(TColor value);
    TColor ColorSpezialFrame() const { return colorSpezialFrame_; }
    void SetColorSpezialFrame(TColor value);
    TColor ColorAllwaysBorder() const { return colorAllwaysBorder_; }
    void SetColorAllwaysBorder(TColor value);
    TColor ColorDownBackGround() const { return colorDownBackGround_; }
    void SetColorDownBackGround(TColor value);
    TColor ColorBackground() const { return colorBackground_; }
    void SetColorBackground(TColor value);
    TColor ColorBorderMouseIn() const { return colorBorderMouseIn_; }
    void SetColorBorderMouseIn(TColor value) { colorBorderMouseIn_ = value; }
    TColor ColorButtonDownText() const { return colorButtonDownText_; }
    void SetColorButtonDownText(TColor value);
    bool SpezialFrame() const { return spezialFrame_; }
    void SetSpezialFrame(bool value);
    int Margin() const { return margin_; }
    void SetMargin(int value);
    // The picture; the colour of its bottom-left pixel is transparent. A doubled version, when
    // the picture has one, is drawn on surfaces with more than one device pixel per pixel.
    QImage Glyph() const { return glyph_.Image(); }
    const TZULPicture& GlyphPicture() const { return glyph_; }
    void SetGlyph(const TZULPicture& value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value) { groupIndex_ = value; }
    bool Down() const { return down_; }
    void SetDown(bool value);
    bool NormalFlat() const { return normalFlat_; }
    void SetNormalFlat(bool value) { normalFlat_ = value; }
    TBStil Edgestyle() const { return edgestyle_; }
    void SetEdgestyle(TBStil value);
    bool SimpleAnimation() const { return simpleAnimation_; }
    void SetSimpleAnimation(bool value) { simpleAnimation_ = value; }
    bool ShowAllwaysColor() const { return showAllwaysColor_; }
    void SetShowAllwaysColor(bool value);
    bool ShowAllwaysSimpleBorder() const { return showAllwaysSimpleBorder_; }
    void SetShowAllwaysSimpleBorder(bool value);
    bool ShowBackgroundColor() const { return showBackgroundColor_; }
    void SetShowBackgroundColor(bool value);
    TBTNTyp Buttontyp() const { return buttontyp_; }
    void SetButtontyp(TBTNTyp value) { buttontyp_ = value; }
    QString Button_Execute() const { return buttonExecute_; }
    void SetButton_Execute(const QString& value) { buttonExecute_ = value; }
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }
    // Colour of the caption at rest; the font itself is the widget's font.
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);
    // A menu shown instead of the click; it records this button as its "PopupComponent".
    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* value) { popupMenu_ = value; }

    NotifyEvent OnClick;
    NotifyEvent OnSTRGClick;
    NotifyEvent OnSHIFTClick;
    NotifyEvent OnMouseIn;
    NotifyEvent OnMouseOut;
    NotifyEvent OnMouseHold;

    virtual void Click();
    // A click without modifier keys and without the mouse, as a keyboard or an assistive
    // technology gives it: Click, then the group update a release would run.
    void Press();

    // Whether Tab reaches the control (Space and Enter then press it); off by default, as the
    // strip's own Tab order leaves the flat controls out.
    bool TabStop() const;
    void SetTabStop(bool value);

    // The glyph variants, as drawn (transparent where the glyph has its transparent colour).
    QImage GreyGlyph() const { return Grey().Image(); }
    QImage FadedGlyph() const { return Faded().Image(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Layout {
        int gx = 0, gy = 0, tx = 0, ty = 0;
        bool leftAligned = false;
    };

    template <typename T> void Assign(T& field, T value);
    // The glyph in colour, in grey and faded (disabled), each made when first drawn or asked
    // for: most buttons only ever show one of them, and making all three for every button
    // was a noticeable part of the program's start.
    const TZULPicture& Colour() const;
    const TZULPicture& Grey() const;
    const TZULPicture& Faded() const;
    template <class Convert>
    const TZULPicture& Variant(std::optional<TZULPicture>& variant, Convert&& convert) const;
    void GroupUpdate();
    // Every change of Down goes through here, so a reader hears of it.
    void StoreDown(bool value);
    void SetHover(bool value);
    void RaiseMouseHold();
    void EndHold();
    void OpenExecuteTarget() const;

    // Painting, split by part (ZULButton_paint.cpp).
    Layout ComputeLayout() const;
    void PaintEnabled(QPainter& painter, const Layout& layout);
    void PaintDisabled(QPainter& painter, const Layout& layout);
    void FillDown(QPainter& painter, const QRect& r, bool ellipse) const;
    void DrawCaption(QPainter& painter, const Layout& layout, TColor color, int dx, int dy) const;
    void DrawEdges(QPainter& painter, bool raised) const;
    void DrawInnerFrame(QPainter& painter, int k) const;

    QString caption_;
    TBSTextPos captionPosition_ = tp_top;
    TColor colorHighlight_ = clWhite;
    TColor colorEdgeLight_ = clGray;
    TColor colorEdgeShadow_ = clGray;
    TColor colorHighlightText_ = clWindowText;
    TColor colorSpezialFrame_ = clWhite;
    TColor colorAllwaysBorder_ = clBtnShadow;
    TColor colorDownBackGround_ = clNone;
    TColor colorBackground_ = clNone;
    TColor colorBorderMouseIn_ = clBlack;
    TColor colorButtonDownText_ = clBlack;
    bool spezialFrame_ = true;
    int margin_ = 4;
    int groupIndex_ = 0;
    bool down_ = false;
    bool normalFlat_ = true;
    TBStil edgestyle_ = bs_rectangle;
    bool simpleAnimation_ = true;
    bool showAllwaysColor_ = false;
    bool showAllwaysSimpleBorder_ = false;
    bool showBackgroundColor_ = false;
    TBTNTyp buttontyp_ = typ_normal;
    QString buttonExecute_;
    int tag_ = 0;
    TColor fontColor_ = clBlack;
    QPointer<QMenu> popupMenu_;

    bool hover_ = false;
    bool held_ = false;
    bool ctrl_ = false;
    bool shift_ = false;
    TZULPicture glyph_;
    mutable std::optional<TZULPicture> colour_;
    mutable std::optional<TZULPicture> grey_;
    mutable std::optional<TZULPicture> faded_;
    QTimer* holdTimer_ = nullptr;
};
