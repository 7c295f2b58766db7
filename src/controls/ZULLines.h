/*
 * Declares a widget whose look is held in a line colour, width and pen style, a set of line kinds
 * and a set of corner kinds with one radius. Painting is split between a side pass and a corner
 * pass. Callers can hook painting and releases through two std::function members that are empty
 * until assigned.
 */
#pragma once
// Separator and frame lines: any combination of sides, diagonals and centre lines, with
// rounded or cut corners, and every mouse release reported with its position.

#include "base/Colors.h"
#include "controls/ZULCanvas.h"
#include "controls/ZULLinesSet.h"

#include <QWidget>
#include <functional>

// Each value is a bit position in ZULLinTSet (its integer value is the shift), so reordering or
// inserting values changes the Bits() of any set already kept.
enum ZULLinTypes {
    ltlinks,
    ltrechts,
    ltoben,
    ltunten,
    ltdiagli,
    ltdiagre,
    ltMitteVertikal,
    ltMitteHorizontal
};
using ZULLinTSet = ZULLinesSet<ZULLinTypes>;

// These are also bit positions, in ZULRoundCSet; all eleven values, trc_none included, fit in its
// 32 bits, and reordering them changes stored sets just as for ZULLinTypes.
enum ZULRoundCorner {
    trc_none,
    trc_TopLeft,
    trc_TopRight,
    trc_BottomLeft,
    trc_BottomRight,
    trc_AllCorners,
    tec_TopLeft,
    tec_TopRight,
    tec_BottomLeft,
    tec_BottomRight,
    tec_AllCorners
};
using ZULRoundCSet = ZULLinesSet<ZULRoundCorner>;

class TZULLines : public QWidget {
public:
    using NotifyEvent = std::function<void(QObject* Sender)>;
    using TExtClick = std::function<void(QObject* Sender, int X, int Y, Qt::MouseButton Button)>;

    explicit TZULLines(QWidget* parent = nullptr);

    TColor LinFarbe() const { return linFarbe_; }
    void SetLinFarbe(TColor value);
    int LinDicke() const { return linDicke_; }
    void SetLinDicke(int value);
    TPenStyle LinStyle() const { return linStyle_; }
    void SetLinStyle(TPenStyle value);
    ZULLinTSet Linien() const { return linien_; }
    void SetLinien(ZULLinTSet value);
    ZULRoundCSet RundeEcken() const { return rundeEcken_; }
    void SetRundeEcken(ZULRoundCSet value);
    int EckRadius() const { return eckRadius_; }
    void SetEckRadius(int value);

    // Position and button of the last mouse release.
    QPoint LastClickPos() const { return lastClickPos_; }
    Qt::MouseButton LastClickButton() const { return lastClickButton_; }

    NotifyEvent OnPaint;
    TExtClick OnExtClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintSides(QPainter& p) const;
    void PaintCorners(QPainter& p) const;

    TColor linFarbe_ = clWindowFrame;
    int linDicke_ = 1;
    TPenStyle linStyle_ = psSolid;
    // A new widget draws only the bottom side.
    ZULLinTSet linien_{ltunten};
    ZULRoundCSet rundeEcken_;
    int eckRadius_ = 0;
    QPoint lastClickPos_;
    // Until the first release this reads as the left button at position (0, 0).
    Qt::MouseButton lastClickButton_ = Qt::LeftButton;
};
