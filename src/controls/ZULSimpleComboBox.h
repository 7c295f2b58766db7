#pragma once
// TZULSimpleComboBox: a combo box that always looks flat: a one-pixel frame in FrameColor
// with a white line inside, a flat button area with a small down-triangle under a bar, and
// an optional grey placeholder while no item is selected. With an OnDrawItem handler its
// list is owner-drawn at the fixed ItemHeight, also when it is editable.

#include "base/Colors.h"
#include "controls/SpezialSpinKeys.h"

#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <functional>

enum TComboBoxStyle { csDropDown, csDropDownList, csOwnerDrawFixed };

// Item-state bits handed to OnDrawItem.
inline constexpr unsigned odSelected = 0x0001;
inline constexpr unsigned odFocused = 0x0010;
inline constexpr unsigned odComboBoxEdit = 0x1000;

class TZULSimpleComboBox : public QComboBox {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(QObject* Sender)>;
    // Draws one item with the painter (font, pen and brush preset); the state holds od* bits.
    using DrawItemEvent = std::function<void(TZULSimpleComboBox* Control, int Index,
                                             const QRect& Rect, unsigned State, QPainter& Canvas)>;
    using KeyEvent = SpezialSpinKeys::KeyEvent;
    using KeyPressEvent = SpezialSpinKeys::KeyPressEvent;
    using MouseEvent = std::function<void(QObject* Sender, Qt::MouseButton Button,
                                          Qt::KeyboardModifiers Shift, int X, int Y)>;

    explicit TZULSimpleComboBox(QWidget* parent = nullptr);

    // The width of the flat button area at the right.
    static constexpr int ButtonWidth = 20;

    TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(TColor value);
    QString NoItemText() const { return noItemText_; }
    void SetNoItemText(const QString& value);
    QMenu* PopUpMenu() const { return popUpMenu_; }
    void SetPopUpMenu(QMenu* value) { popUpMenu_ = value; }
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle value);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int value);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int value) { setCurrentIndex(value); }
    int DropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(int value) { setMaxVisibleItems(value); }
    // Background of the edit part and of the button area.
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }

    // Selects an item without raising OnClick; selecting the current item does nothing.
    void SetItemIndexNoClick(int index);

    // True when the list items are drawn by OnDrawItem or, without a handler, in the plain
    // owner-drawn look at ItemHeight.
    bool OwnerDrawn() const { return static_cast<bool>(OnDrawItem) || style_ == csOwnerDrawFixed; }
    void DrawItem(QPainter& painter, int index, const QRect& rect, unsigned state);

    NotifyEvent OnClick;
    NotifyEvent OnDropDown;
    DrawItemEvent OnDrawItem;
    KeyEvent OnKeyDown;
    KeyPressEvent OnKeyPress;
    KeyEvent OnKeyUp;
    MouseEvent OnMouseDown;
    MouseEvent OnMouseMove;
    MouseEvent OnMouseUp;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyDown(QKeyEvent* event);
    bool KeyUp(QKeyEvent* event);
    void RaiseMouse(const MouseEvent& handler, QMouseEvent* event, Qt::MouseButton button);
    void PaintFace(QPainter& painter);
    void PaintFrame(QPainter& painter) const;
    void ApplyPalette();

    TColor frameColor_ = clSilver;
    QString noItemText_;
    QPointer<QMenu> popUpMenu_;
    TComboBoxStyle style_ = csDropDown;
    int itemHeight_ = 16;
    TColor color_ = clWindow;
    TColor fontColor_ = clWindowText;
    int tag_ = 0;
};
