#pragma once
// A filled rectangle with selectable border sides. Its right-click menu copies the fill colour
// into a store that all shapes of the program share, and pastes it back.

#include "base/Colors.h"
#include "controls/ZULLinesSet.h"

#include <QWidget>
#include <functional>

class QAction;
class QMenu;

enum TSS_Border { ssb_left, ssb_top, ssb_right, ssb_bottom };
using TSS_Borders = ZULLinesSet<TSS_Border>;

class TZULSimpleShape : public QWidget {
public:
    using NotifyEvent = std::function<void(QObject* Sender)>;

    explicit TZULSimpleShape(QWidget* parent = nullptr);

    TColor BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(TColor value);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value);
    TSS_Borders Borders() const { return borders_; }
    void SetBorders(TSS_Borders value);

    // The menu with "Farbe kopieren" and "Farbe einfügen", opened by a right-button release.
    // It is made when first needed: most shapes are never right-clicked.
    QMenu* PopupMenu();

    // Raised after the menu item; the sender is the item.
    NotifyEvent ONPopUpClick_Copy;
    NotifyEvent ONPopUpClick_Paste;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor backgroundColor_ = clWindow;
    TColor borderColor_ = clBtnFace;
    TSS_Borders borders_;
    QMenu* menu_ = nullptr;
};
