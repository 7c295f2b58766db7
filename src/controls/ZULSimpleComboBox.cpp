/*
 * Gives QComboBox a flat look: a shared proxy style places the edit field and button, an item
 * delegate hands rows to DrawItem when owner-drawn, and paintEvent paints the face and frame
 * itself. Keys go to SpezialSpinKeys, through a filter on the line editor when editable and
 * through the key handlers otherwise. Mouse and drop-down events are passed to optional callbacks
 * before QComboBox handles them.
 */
#include "controls/ZULSimpleComboBox.h"

#include "base/qt/QtBase.h"
#include "controls/ZULCanvas.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

using namespace ZULCanvas;

namespace {

// Places the editor and the drop-down button inside the flat frame, and opens a plain list
// (which honours the drop-down count) instead of a menu-like popup.
class FlatComboStyle : public QProxyStyle {
public:
    // The button rectangle sits inside the 1-pixel frame at the right, ButtonWidth - 1 wide. The
    // edit field starts at (3, 2) and stops 1 pixel before the button.
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* option, SubControl sc,
                         const QWidget* widget) const override {
        if (cc == CC_ComboBox) {
            const QRect r = option->rect;
            const int bw = TZULSimpleComboBox::ButtonWidth;
            switch (sc) {
            case SC_ComboBoxArrow:
                return QRect(r.width() - bw, 1, bw - 1, r.height() - 2);
            case SC_ComboBoxEditField:
                return QRect(3, 2, r.width() - bw - 4, r.height() - 4);
            case SC_ComboBoxFrame:
                return r;
            default:
                break;
            }
        }
        return QProxyStyle::subControlRect(cc, option, sc, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One style serves every combo. Its parent is the application, so it is deleted with the
// application. QPointer turns null if the style is destroyed, and the next call then makes a new
// one.
QStyle* SharedFlatStyle() {
    static QPointer<FlatComboStyle> style;
    if (!style) {
        style = new FlatComboStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// Rows of the list: the combo's owner drawing at ItemHeight, else the standard look.
class ComboItemDelegate : public QStyledItemDelegate {
public:
    explicit ComboItemDelegate(TZULSimpleComboBox* combo)
        : QStyledItemDelegate(combo), combo_(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!combo_->OwnerDrawn()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // Qt's view states are translated into the owner-draw flags that DrawItem and OnDrawItem
        // expect.
        unsigned state = 0;
        if (option.state.testFlag(QStyle::State_Selected)) {
            state |= odSelected;
        }
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            state |= odFocused;
        }
        combo_->DrawItem(*painter, index.row(), option.rect, state);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the height is replaced; the width still comes from the standard measurement.
        return combo_->OwnerDrawn() ? QSize(size.width(), combo_->ItemHeight()) : size;
    }

private:
    TZULSimpleComboBox* combo_;
};

} // namespace

TZULSimpleComboBox::TZULSimpleComboBox(QWidget* parent) : QComboBox(parent) {
    setStyle(SharedFlatStyle());
    setItemDelegate(new ComboItemDelegate(this));
    // SetStyle must follow the delegate and style setup. Its setEditable creates the line editor
    // that it then configures and filters.
    SetStyle(csDropDown);
    ApplyPalette();
    // QComboBox emits activated only on user picks, never on setCurrentIndex, which
    // SetItemIndexNoClick relies on.
    connect(this, &QComboBox::activated, this, [this] {
        if (OnClick) {
            OnClick(this);
        }
    });
}

void TZULSimpleComboBox::SetFrameColor(TColor value) {
    frameColor_ = value;
    update();
}

void TZULSimpleComboBox::SetNoItemText(const QString& value) {
    noItemText_ = value;
    update();
}

void TZULSimpleComboBox::SetStyle(TComboBoxStyle value) {
    style_ = value;
    // Any style other than csDropDown removes the editor, so lineEdit() is null and the block
    // below is skipped.
    setEditable(value == csDropDown);
    if (QLineEdit* edit = lineEdit()) {
        // Typed text is neither completed from the list nor added to it, and neither Enter
        // nor leaving the line is a pick: the combo would otherwise select (and click) an
        // item equal to the text when editing finishes.
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
        edit->installEventFilter(this);
    }
    update();
}

void TZULSimpleComboBox::SetItemHeight(int value) {
    itemHeight_ = value;
    // The rows are laid out again so the delegate's new sizeHint height takes effect.
    view()->doItemsLayout();
}

void TZULSimpleComboBox::SetColor(TColor value) {
    color_ = value;
    ApplyPalette();
}

void TZULSimpleComboBox::SetFontColor(TColor value) {
    fontColor_ = value;
    ApplyPalette();
}

void TZULSimpleComboBox::ApplyPalette() {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ToQColor(color_));
    pal.setColor(QPalette::Text, ToQColor(fontColor_));
    setPalette(pal);
    update();
}

void TZULSimpleComboBox::SetItemIndexNoClick(int index) {
    if (index == currentIndex()) {
        return;
    }
    // OnClick follows the user's picks only, so setting the index raises nothing.
    setCurrentIndex(index);
    update();
}

void TZULSimpleComboBox::DrawItem(QPainter& painter, int index, const QRect& rect, unsigned state) {
    painter.save();
    painter.setFont(font());
    painter.setPen(ToQColor(fontColor_));
    // The combo's font and colours are set before OnDrawItem, so a handler starts from them. The
    // save and restore keep its changes from leaking.
    painter.setBrush(ToQColor(color_));
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state, painter);
    } else {
        // The plain owner-drawn look: highlighted when selected, text 2 pixels in.
        const bool selected = (state & odSelected) != 0;
        painter.fillRect(rect, ToQColor(selected ? clHighlight : color_));
        TextOut(painter, rect.left() + 2, rect.top(), itemText(index),
                selected ? clHighlightText : fontColor_);
    }
    painter.restore();
}

void TZULSimpleComboBox::showPopup() {
    // The handler runs before the list opens, so it can still fill or change the items.
    if (OnDropDown) {
        OnDropDown(this);
    }
    QComboBox::showPopup();
}

void TZULSimpleComboBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Style drawing is bypassed entirely; the face goes first, so the frame and button are painted
    // over it.
    PaintFace(painter);
    PaintFrame(painter);
}

void TZULSimpleComboBox::PaintFace(QPainter& painter) {
    painter.fillRect(rect(), ToQColor(isEnabled() ? color_ : clBtnFace));
    // An editable combo's editor paints its own text, so only the background is needed here.
    if (isEditable()) {
        return;
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect face =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int index = currentIndex();
    if (index < 0) {
        return;
    }
    // A focused, non-editable combo shows its current item as selected and focused.
    const unsigned focus = hasFocus() ? odSelected | odFocused : 0;
    if (OwnerDrawn()) {
        DrawItem(painter, index, face, odComboBoxEdit | focus);
    } else {
        // The text is centred vertically in the field. For example, a face 18 high and text 14
        // high give an offset of 2.
        TextOut(painter, face.left() + 2, face.top() + (face.height() - TextHeight(font())) / 2,
                currentText(), isEnabled() ? fontColor_ : clGrayText);
    }
}

void TZULSimpleComboBox::PaintFrame(QPainter& painter) const {
    const int W = width();
    const int H = height();
    const int Bw = ButtonWidth;
    const bool enabled = isEnabled();
    FrameRect(painter, 0, 0, W, H, enabled ? frameColor_ : clBtnShadow);
    FrameRect(painter, 1, 1, W - 1, H - 1, clWhite);
    if (currentIndex() == -1 && !noItemText_.isEmpty()) {
        const int y = (H - TextHeight(font())) / 2;
        // The indent equals the top margin plus one. For example, H 22 and text height 14 give y 4
        // and x 5.
        TextOut(painter, y + 1, y, noItemText_, clSilver);
    }
    FillRect(painter, W - Bw, 1, W - 1, H - 1, enabled ? color_ : clBtnFace);
    // The arrow width is made even so the tip falls on the whole pixel aw / 2, and the height is
    // half the width. For example, ButtonWidth 17 gives aw 5, then 4, with ah 2.
    int aw = Bw - 12;
    if (aw > 0 && aw % 2 != 0) {
        --aw;
    }
    const int ah = aw / 2;
    const int X = W - Bw + (Bw - aw) / 2;
    // For example, H 22 and ah 2 give Y = 11.
    const int Y = (H - ah + 2) / 2;
    const TColor arrow = enabled ? clBlack : clBtnShadow;
    // The down-triangle (X, Y), (X + aw, Y), (X + aw / 2, Y + ah), outline included.
    Arrow(painter, X, Y, aw + 1, false, arrow);
    painter.setPen(Pen(arrow));
    // A bar 2 pixels above the triangle spans its full width aw + 1.
    Line(painter, {X, Y - 2}, {X + aw + 1, Y - 2});
}

bool TZULSimpleComboBox::KeyDown(QKeyEvent* event) {
    return SpezialSpinKeys::RaiseKeyDown(this, *event, OnKeyDown, OnKeyPress);
}

bool TZULSimpleComboBox::KeyUp(QKeyEvent* event) {
    // A key of 0 back from RaiseKeyUp means a handler swallowed the release, so it is stopped
    // here.
    return SpezialSpinKeys::RaiseKeyUp(this, *event, OnKeyUp) == 0;
}

bool TZULSimpleComboBox::eventFilter(QObject* watched, QEvent* event) {
    // Only the editor's events are checked; everything else goes to QComboBox unchanged.
    if (watched == lineEdit()) {
        if (event->type() == QEvent::KeyPress && KeyDown(static_cast<QKeyEvent*>(event))) {
            return true;
        }
        if (event->type() == QEvent::KeyRelease && KeyUp(static_cast<QKeyEvent*>(event))) {
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

// An editable combo hears its keys through the filter on its editor; keys the editor leaves
// unhandled come here too and must not be reported twice.
void TZULSimpleComboBox::keyPressEvent(QKeyEvent* event) {
    if (!isEditable() && KeyDown(event)) {
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TZULSimpleComboBox::keyReleaseEvent(QKeyEvent* event) {
    if (!isEditable() && KeyUp(event)) {
        return;
    }
    QComboBox::keyReleaseEvent(event);
}

void TZULSimpleComboBox::RaiseMouse(const MouseEvent& handler, QMouseEvent* event,
                                    Qt::MouseButton button) {
    if (handler) {
        // The position is rounded to whole widget coordinates for the handler.
        const QPoint p = event->position().toPoint();
        handler(this, button, event->modifiers(), p.x(), p.y());
    }
}

void TZULSimpleComboBox::mousePressEvent(QMouseEvent* event) {
    // The callback runs before QComboBox handles the press, which may open the list.
    RaiseMouse(OnMouseDown, event, event->button());
    QComboBox::mousePressEvent(event);
}

void TZULSimpleComboBox::mouseMoveEvent(QMouseEvent* event) {
    // Moves are reported with NoButton, whatever buttons are held.
    RaiseMouse(OnMouseMove, event, Qt::NoButton);
    QComboBox::mouseMoveEvent(event);
}

void TZULSimpleComboBox::mouseReleaseEvent(QMouseEvent* event) {
    RaiseMouse(OnMouseUp, event, event->button());
    QComboBox::mouseReleaseEvent(event);
}

void TZULSimpleComboBox::contextMenuEvent(QContextMenuEvent* event) {
    if (popUpMenu_) {
        // The combo is recorded on the menu under PopupComponent before it opens, so code reading
        // that property finds the combo that raised it. Without a menu, QComboBox's own handling
        // applies.
        popUpMenu_->setProperty("PopupComponent", QVariant::fromValue<QObject*>(this));
        popUpMenu_->popup(event->globalPos());
        return;
    }
    QComboBox::contextMenuEvent(event);
}
