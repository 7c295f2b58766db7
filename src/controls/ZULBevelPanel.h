#pragma once
// A container panel drawn as nothing but its background and selectable single lines: an
// outer set along its edge and an inner set BorderWidth pixels in. Its caption is kept but
// never drawn.

#include "base/AnsiString.h"
#include "base/Colors.h"
#include "controls/ZULCanvas.h"
#include "controls/ZULLinesSet.h"

#include <QWidget>
#include <functional>

enum TBPBorder { bp_Left, bp_top, bp_right, bp_bottom };
using TBPBorders = ZULLinesSet<TBPBorder>;

class TZULBevelPanel : public QWidget {
public:
    using NotifyEvent = std::function<void(QObject* Sender)>;

    explicit TZULBevelPanel(QWidget* parent = nullptr);

    TBPBorders InnerBorders() const { return innerBorders_; }
    void SetInnerBorders(TBPBorders value);
    TPenStyle InnerPenStyle() const { return innerPenStyle_; }
    void SetInnerPenStyle(TPenStyle value);
    TColor InnerBorderColor() const { return innerBorderColor_; }
    void SetInnerBorderColor(TColor value);
    TBPBorders OuterBorders() const { return outerBorders_; }
    void SetOuterBorders(TBPBorders value);
    TPenStyle OuterPenStyle() const { return outerPenStyle_; }
    void SetOuterPenStyle(TPenStyle value);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value);
    // A second name for BorderColor.
    TColor OuterBorderColor() const { return borderColor_; }
    void SetOuterBorderColor(TColor value) { SetBorderColor(value); }

    // The panel's own properties that matter here: background colour, the inset of the inner
    // lines and of the children, and the caption that is stored but not drawn.
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);
    AnsiString Caption() const { return caption_; }
    void SetCaption(const AnsiString& value) { caption_ = value; }

    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TBPBorders innerBorders_;
    TPenStyle innerPenStyle_ = psSolid;
    TColor innerBorderColor_ = clGray;
    TBPBorders outerBorders_{bp_Left, bp_top, bp_right, bp_bottom};
    TPenStyle outerPenStyle_ = psSolid;
    TColor borderColor_ = clGray;
    TColor color_ = clBtnFace;
    int borderWidth_ = 0;
    AnsiString caption_;
};
