/*
 * Paints a filled rectangle with a chosen set of border sides. On a right-button release it opens
 * a menu, built on first use, whose two actions copy the fill colour into one function-local
 * static store and paste it back. Because the store is a single static, a colour copied on one
 * shape can be pasted on any other.
 */
#include "controls/ZULSimpleShape.h"

#include "controls/ZULCanvas.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

using namespace ZULCanvas;

namespace {

// The colour "Farbe kopieren" stores, shared by every shape for the life of the program.
TColor& SharedColorStore() {
    // Starts as black, so pasting before any copy fills the shape black.
    static TColor color = clBlack;
    return color;
}

} // namespace

TZULSimpleShape::TZULSimpleShape(QWidget* parent) : QWidget(parent) {
    resize(32, 32);
}

QMenu* TZULSimpleShape::PopupMenu() {
    // Later calls reuse the menu, so the connections below are made only once.
    if (menu_ != nullptr) {
        return menu_;
    }
    menu_ = new QMenu(this);
    QAction* copy = menu_->addAction(QStringLiteral("Farbe kopieren"));
    QAction* paste = menu_->addAction(QStringLiteral("Farbe einf\u00FCgen"));
    QObject::connect(copy, &QAction::triggered, this, [this, copy] {
        SharedColorStore() = backgroundColor_;
        if (ONPopUpClick_Copy) {
            ONPopUpClick_Copy(copy);
        }
    });
    QObject::connect(paste, &QAction::triggered, this, [this, paste] {
        SetBackgroundColor(SharedColorStore());
        if (ONPopUpClick_Paste) {
            ONPopUpClick_Paste(paste);
        }
    });
    return menu_;
}

void TZULSimpleShape::SetBackgroundColor(TColor value) {
    backgroundColor_ = value;
    update();
}

void TZULSimpleShape::SetBorderColor(TColor value) {
    borderColor_ = value;
    update();
}

void TZULSimpleShape::SetBorders(TSS_Borders value) {
    borders_ = value;
    update();
}

void TZULSimpleShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const int h = height();
    FillRect(p, 0, 0, w, h, backgroundColor_);
    p.setPen(Pen(borderColor_));
    if (borders_.Contains(ssb_top)) {
        Line(p, {0, 0}, {w, 0});
    }
    if (borders_.Contains(ssb_right)) {
        Line(p, {w - 1, 0}, {w - 1, h});
    }
    if (borders_.Contains(ssb_bottom)) {
        // Right and bottom lines sit at w - 1 and h - 1; for a 130 x 20 shape the right line is at
        // x = 129 and the bottom one at y = 19.
        Line(p, {w - 1, h - 1}, {0, h - 1});
    }
    if (borders_.Contains(ssb_left)) {
        Line(p, {0, h}, {0, 0});
    }
}

void TZULSimpleShape::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) {
        PopupMenu()->popup(event->globalPosition().toPoint());
    }
}
