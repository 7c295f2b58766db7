/*
 * Tests for the combo box control and the placeholder edit: how they draw, which user actions
 * raise which handlers, and how the owner-drawn list and face behave. Each test builds its own
 * parent and control, sets it up through the control's setters, and then checks rendered pixels or
 * counts handler calls. Pixels are read through Render, ExpectPixels, FirstPixel and PixelAt from
 * the shared test support. Fonts are set to NoAntialias wherever a test looks for the first pixel
 * of one exact colour, so that glyph edges carry no blended shades.
 */
#include "controls/ZULSimpleComboBox.h"

#include "ControlTestSupport.h"
#include "controls/ZULNoTXTEdit.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace testsupport;

namespace {

// Edit1 of the main window: the input line with its history list.
void ConfigureEdit1(TZULSimpleComboBox& combo) {
    // The 327 by 22 size sets the edges the first test checks: frame pixels at x 0 and 326 and at
    // y 0 and 21, with white inside from 1 to 325 and 1 to 20.
    combo.setGeometry(11, 1, 327, 22);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    combo.setFont(arial);
    combo.SetFontColor(clBlue);
    combo.SetDropDownCount(52);
    // An item height of 14 is the row height that the owner-drawn list test expects once a draw
    // handler is set.
    combo.SetItemHeight(14);
    combo.SetFrameColor(clGray);
}

// The arrow is a one-pixel bar at y 8 from x 313 to 321 (y 7 and 9 stay white above and below it)
// and a triangle whose top row at y 10 spans x 313 to 321 and narrows to its tip at (317, 14). The
// white pixels one step outside each edge prove that neither shape is wider than that.
TEST(ZULSimpleComboBox, Edit1FrameBarAndTriangle) {
    QWidget parent;
    parent.resize(400, 30);
    TZULSimpleComboBox combo(&parent);
    ConfigureEdit1(combo);
    const QImage img = Render(&combo);
    ExpectPixels(
        img,
        {
            {{0, 0}, clGray},     {{326, 0}, clGray},   {{0, 21}, clGray},    {{326, 21}, clGray},
            {{150, 0}, clGray},   {{1, 1}, clWhite},    {{325, 20}, clWhite}, {{1, 15}, clWhite},
            {{313, 10}, clBlack}, {{321, 10}, clBlack}, {{317, 14}, clBlack}, {{315, 12}, clBlack},
            {{312, 10}, clWhite}, {{322, 10}, clWhite}, {{316, 14}, clWhite}, {{318, 14}, clWhite},
            {{317, 15}, clWhite}, {{314, 12}, clWhite}, {{313, 8}, clBlack},  {{321, 8}, clBlack},
            {{322, 8}, clWhite},  {{312, 8}, clWhite},  {{317, 9}, clWhite},  {{317, 7}, clWhite},
        },
        "enabled");

    // The button area is the control colour, from x 307 to 325 inside the frame.
    combo.SetColor(clYellow);
    // The button area is yellow but x 306 stays white, so the colour fills only the button and not
    // the text field. The triangle stays black on top of it.
    ExpectPixels(Render(&combo),
                 {{{307, 1}, clYellow},
                  {{325, 20}, clYellow},
                  {{306, 1}, clWhite},
                  {{326, 10}, clGray},
                  {{317, 14}, clBlack}},
                 "coloured");

    // When disabled, the grey frame and the black arrow both turn to the button shadow colour and
    // the yellow button turns to the button face colour, while the text field stays white. The
    // system colour constants are resolved first because the rendered pixels hold concrete
    // colours.
    combo.setEnabled(false);
    const TColor shadow = ResolveColor(clBtnShadow);
    const TColor face = ResolveColor(clBtnFace);
    ExpectPixels(Render(&combo),
                 {{{0, 0}, shadow},
                  {{326, 21}, shadow},
                  {{1, 1}, clWhite},
                  {{307, 1}, face},
                  {{317, 14}, shadow},
                  {{313, 10}, shadow},
                  {{313, 8}, shadow},
                  {{312, 10}, face}},
                 "disabled");
}

// While the index is -1, the silver placeholder text is drawn. y is the top inset that centres one
// text line in the 22-pixel height, and the text starts one pixel further in from the left than y.
// For example, a font 14 pixels high gives y = 4, so the first silver column is 5 plus the left
// bearing of the first letter.
TEST(ZULSimpleComboBox, PlaceholderWhileNoItemIsSelected) {
    QWidget parent;
    parent.resize(200, 30);
    TZULSimpleComboBox combo(&parent);
    combo.setGeometry(0, 0, 150, 22);
    combo.SetStyle(csDropDownList);
    QFont font = combo.font();
    font.setStyleStrategy(QFont::NoAntialias);
    combo.setFont(font);
    combo.addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
    combo.setCurrentIndex(-1);
    combo.SetFrameColor(clGray);
    combo.SetNoItemText(QStringLiteral("Wählen"));
    const QFontMetrics fm(font);
    const int y = (22 - fm.height()) / 2;
    const QPoint silver = FirstPixel(Render(&combo), clSilver, true);
    EXPECT_EQ(silver.x(), y + 1 + fm.leftBearing(QChar(u'W')));

    // Once an item is chosen, no silver pixel is left anywhere; FirstPixel reports this as (-1,
    // -1).
    combo.SetItemIndexNoClick(0);
    EXPECT_EQ(FirstPixel(Render(&combo), clSilver), QPoint(-1, -1));
}

// SetItemIndexNoClick changes the index without calling OnClick, also when the index does not
// change. A key press by the user calls OnClick once, with the combo as sender: Up moves from
// index 2 to 1.
TEST(ZULSimpleComboBox, SetItemIndexNoClickRaisesNoClick) {
    TZULSimpleComboBox combo;
    combo.SetStyle(csDropDownList);
    combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    int clicks = 0;
    combo.OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &combo);
        ++clicks;
    };
    combo.SetItemIndexNoClick(2);
    EXPECT_EQ(combo.ItemIndex(), 2);
    combo.SetItemIndexNoClick(2);
    EXPECT_EQ(combo.ItemIndex(), 2);
    EXPECT_EQ(clicks, 0);
    // A pick by the user does click.
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
}

// The item height reaches the list rows only once OnDrawItem is set. With no handler, a height of
// 40 leaves the standard row height. After the handler is installed, setting 14 gives rows of 14.
// The combo lives on the heap and its parent owns it.
TEST(ZULSimpleComboBox, OwnerDrawnListAtItemHeightAlsoWhenEditable) {
    QWidget parent;
    parent.resize(400, 300);
    auto* combo = new TZULSimpleComboBox(&parent);
    ConfigureEdit1(*combo);
    combo->addItems({QStringLiteral("1+2"), QStringLiteral("= 3"), QStringLiteral("4*5")});
    ASSERT_TRUE(combo->isEditable());
    combo->SetItemHeight(40);
    EXPECT_NE(combo->view()->sizeHintForRow(0), 40) << "standard rows without a handler";

    struct Drawn {
        int index;
        QRect rect;
        unsigned state;
    };
    std::vector<Drawn> drawn;
    int dropDowns = 0;
    combo->OnDrawItem = [&](TZULSimpleComboBox* control, int index, const QRect& rect,
                            unsigned state, QPainter& canvas) {
        EXPECT_EQ(control, combo);
        canvas.fillRect(rect, Qt::white);
        drawn.push_back({index, rect, state});
    };
    // OnDropDown must run before any row is drawn; the check that drawn is still empty proves that
    // order.
    combo->OnDropDown = [&](QObject*) {
        EXPECT_TRUE(drawn.empty());
        ++dropDowns;
    };
    combo->SetItemHeight(14);
    EXPECT_EQ(combo->view()->sizeHintForRow(0), 14);

    parent.show();
    // The wait lets the popup lay out, and the repaint makes the rows draw at once, before the
    // popup is hidden again.
    combo->showPopup();
    QTest::qWait(50);
    combo->view()->repaint();
    combo->hidePopup();
    EXPECT_EQ(dropDowns, 1);
    ASSERT_FALSE(drawn.empty());
    bool sawSelected = false;
    // Every row drawn in the list is 14 high and is never flagged as the edit face. At least one
    // row carries the selected flag.
    for (const Drawn& d : drawn) {
        EXPECT_EQ(d.rect.height(), 14);
        EXPECT_EQ(d.state & odComboBoxEdit, 0u);
        sawSelected = sawSelected || (d.state & odSelected) != 0;
    }
    EXPECT_TRUE(sawSelected);
}

// In the fixed owner-drawn style, the face is drawn by the handler exactly once, for the current
// item 1, with the edit-face flag set. The frame, button and triangle are still drawn by the
// control. In both tests the triangle's centre lies 10 pixels from the right edge: 317 of 327
// there and 40 of 50 here. The button starts 19 pixels before the last inner column, so x 32 falls
// inside it.
TEST(ZULSimpleComboBox, OwnerDrawnFaceOfAFixedList) {
    QWidget parent;
    parent.resize(200, 30);
    TZULSimpleComboBox combo(&parent);
    combo.setGeometry(55, 6, 50, 20);
    combo.SetStyle(csOwnerDrawFixed);
    combo.SetFrameColor(clBlue);
    combo.addItems({QStringLiteral("(+) addieren mit"), QStringLiteral("(-) subtrahieren mit")});
    std::vector<std::pair<int, unsigned>> calls;
    combo.OnDrawItem = [&](TZULSimpleComboBox*, int index, const QRect& rect, unsigned state,
                           QPainter& canvas) {
        canvas.fillRect(rect, QColor(0, 200, 0));
        calls.emplace_back(index, state);
    };
    combo.SetItemIndexNoClick(1);
    const QImage img = Render(&combo);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, 1);
    EXPECT_NE(calls[0].second & odComboBoxEdit, 0u);
    EXPECT_EQ(PixelAt(img, 10, 10), RGBColor(0, 200, 0));
    EXPECT_EQ(PixelAt(img, 0, 0), clBlue);
    EXPECT_EQ(PixelAt(img, 32, 5), clWhite) << "button area";
    EXPECT_EQ(PixelAt(img, 40, 10), clBlack) << "triangle";
}

// With 30 items, 5 visible rows and a row height of 14, the list viewport must be at least 70 and
// under 84 pixels high. So exactly five rows show, whatever margins the view adds.
TEST(ZULSimpleComboBox, FixedListShowsDropDownCountRows) {
    QWidget parent;
    parent.resize(200, 30);
    auto* combo = new TZULSimpleComboBox(&parent);
    combo->setGeometry(0, 0, 100, 20);
    combo->SetStyle(csOwnerDrawFixed);
    combo->SetItemHeight(14);
    for (int i = 0; i < 30; ++i) {
        combo->addItem(QString::number(i));
    }
    combo->SetDropDownCount(5);
    parent.show();
    combo->showPopup();
    QTest::qWait(20);
    const int shown = combo->view()->viewport()->height();
    combo->hidePopup();
    EXPECT_GE(shown, 5 * 14);
    EXPECT_LT(shown, 6 * 14);
}

// The default style is editable. Typing "12" is not completed to the matching item "12345", and
// Return does not add the typed text as a new item.
TEST(ZULSimpleComboBox, TypedTextIsNeitherCompletedNorAdded) {
    TZULSimpleComboBox combo;
    combo.addItems({QStringLiteral("12345")});
    combo.setCurrentIndex(-1);
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("12"));
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("12"));
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo.count(), 1);
    // Enter on a text equal to an item is no pick either.
    int clicks = 0;
    combo.OnClick = [&](QObject*) { ++clicks; };
    // The typed text is appended to "12", so the line reads "12345", the same as the only item.
    // Even so, Return calls no OnClick.
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("345"));
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("12345"));
    EXPECT_EQ(clicks, 0);
}

// OnKeyDown gets the key by reference. Setting it to 0 swallows the key: X types no character and
// raises no OnKeyPress, yet OnKeyUp still sees Key_X. Down types nothing either, but it reaches
// both the down and the up handler.
TEST(ZULSimpleComboBox, KeyEventsOfTheEditableLine) {
    TZULSimpleComboBox combo;
    std::vector<int> downs, ups;
    QString pressed;
    combo.OnKeyDown = [&](QObject*, int& key, Qt::KeyboardModifiers) {
        downs.push_back(key);
        if (key == Qt::Key_X) {
            key = 0;
        }
    };
    combo.OnKeyPress = [&](QObject*, QChar& ch) { pressed += ch; };
    combo.OnKeyUp = [&](QObject*, int& key, Qt::KeyboardModifiers) { ups.push_back(key); };
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("1x"));
    QTest::keyClick(combo.lineEdit(), Qt::Key_Down);
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(downs, (std::vector<int>{Qt::Key_1, Qt::Key_X, Qt::Key_Down}));
    EXPECT_EQ(ups, (std::vector<int>{Qt::Key_1, Qt::Key_X, Qt::Key_Down}));
    EXPECT_EQ(pressed, QStringLiteral("1"));
}

// The placeholder starts at the left, 2 pixels in plus the first letter's bearing, even though the
// text alignment is centred. SetNotextYOffset moves it down by exactly that many pixels, and any
// text removes it.
TEST(ZULNoTXTEdit, PlaceholderAtTheLeftWhileEmpty) {
    QWidget parent;
    parent.resize(200, 30);
    TZULNoTXTEdit edit(&parent);
    edit.setGeometry(109, 9, 119, 16);
    edit.setFrame(false);
    QFont font = edit.font();
    font.setStyleStrategy(QFont::NoAntialias);
    edit.setFont(font);
    edit.SetNoTextCaption(QStringLiteral("Fester Wert"));
    edit.SetTextAlign(tne_center);
    EXPECT_TRUE(edit.alignment().testFlag(Qt::AlignHCenter));

    const QFontMetrics fm(font);
    EXPECT_EQ(FirstPixel(Render(&edit), clSilver, true).x(), 2 + fm.leftBearing(QChar(u'F')));
    const int top = FirstPixel(Render(&edit), clSilver).y();
    edit.SetNotextYOffset(3);
    EXPECT_EQ(FirstPixel(Render(&edit), clSilver).y(), top + 3);

    edit.setText(QStringLiteral("5"));
    EXPECT_EQ(FirstPixel(Render(&edit), clSilver), QPoint(-1, -1));
}

// Each alignment value reads back through TextAlign and sets only the matching horizontal flag.
// The mask ignores the vertical bits. The order right, center, left makes every case change the
// value left by the one before it.
TEST(ZULNoTXTEdit, TextAlignSetsTheAlignment) {
    TZULNoTXTEdit edit;
    const std::vector<std::pair<TNE_TextAlign, Qt::Alignment>> cases = {
        {tne_right, Qt::AlignRight}, {tne_center, Qt::AlignHCenter}, {tne_Left, Qt::AlignLeft}};
    for (const auto& [align, expected] : cases) {
        edit.SetTextAlign(align);
        EXPECT_EQ(edit.TextAlign(), align);
        EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, expected);
    }
}

} // namespace
