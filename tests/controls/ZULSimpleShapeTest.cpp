/*
 * Tests for the simple shape control: its default size, which border lines it draws, the popup
 * menu it makes at the first right click, and copying a background colour from one shape to
 * another through a store shared by the whole program. Item finds a menu action by its text, so
 * each test reaches the copy and paste entries the same way a user would.
 */
#include "controls/ZULSimpleShape.h"

#include "ControlTestSupport.h"
#include "base/qt/QtBase.h"

#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Returns null when no action has that text; callers either assert on the result first or trigger
// it directly.
QAction* Item(TZULSimpleShape& shape, const QString& text) {
    for (QAction* action : shape.PopupMenu()->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

const QString kCopy = QStringLiteral("Farbe kopieren");
const QString kPaste = QStringLiteral("Farbe einf\u00FCgen");

// A new shape is 32 by 32. With all four borders set, the corners and the middle of each side are
// grey, and (1, 1) just inside is white, so each border is one pixel wide.
TEST(SimpleShape, FillAndBorders) {
    TZULSimpleShape shape;
    EXPECT_EQ(shape.size(), QSize(32, 32));
    shape.resize(130, 20);
    shape.SetBorderColor(clGray);
    shape.SetBorders({ssb_left, ssb_top, ssb_right, ssb_bottom});
    QImage img = testsupport::Grab(&shape);
    const QRgb grey = qRgb(128, 128, 128);
    for (const QPoint pt : {QPoint(0, 0), QPoint(129, 0), QPoint(129, 19), QPoint(0, 19),
                            QPoint(60, 0), QPoint(60, 19), QPoint(0, 10), QPoint(129, 10)}) {
        EXPECT_EQ(img.pixel(pt), grey) << pt.x() << "," << pt.y();
    }
    EXPECT_EQ(img.pixel(1, 1), qRgb(255, 255, 255));

    shape.SetBorders({ssb_bottom});
    img = testsupport::Grab(&shape);
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(129, 19), grey);
    EXPECT_EQ(img.pixel(1, 19), grey);
    EXPECT_EQ(img.pixel(0, 19), qRgb(255, 255, 255)); // drawn right to left, x 0 left out
}

// No QMenu child exists until the first right-button click, and a left click does not make one.
// The right click both makes the menu and shows it, with the copy entry first.
TEST(SimpleShape, RightReleaseOpensTheMenu) {
    TZULSimpleShape shape;
    // The menu is made at the first right click, not with every shape.
    EXPECT_EQ(shape.findChild<QMenu*>(), nullptr);
    QTest::mouseClick(&shape, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shape.findChild<QMenu*>(), nullptr);
    QTest::mouseClick(&shape, Qt::RightButton, {}, QPoint(5, 5));
    auto* menu = shape.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, shape.PopupMenu());
    EXPECT_TRUE(menu->isVisible());
    ASSERT_NE(Item(shape, kCopy), nullptr);
    ASSERT_NE(Item(shape, kPaste), nullptr);
    EXPECT_EQ(menu->actions().indexOf(Item(shape, kCopy)), 0);
    menu->close();
}

// The store is shared by the whole program; this test is the only one that writes it.
TEST(SimpleShape, CopyOnOneShapePasteOnAnother) {
    // Paste before any copy gives black. This holds only while the shared store is unwritten,
    // which is why no other test may write to it. The sender that each handler receives is the
    // menu action itself.
    TZULSimpleShape first;
    TZULSimpleShape second;
    second.SetBackgroundColor(clYellow);
    QObject* pasteSender = nullptr;
    second.ONPopUpClick_Paste = [&](QObject* sender) { pasteSender = sender; };

    // Pasting before anything was copied gives black.
    Item(second, kPaste)->trigger();
    EXPECT_EQ(second.BackgroundColor(), clBlack);
    EXPECT_EQ(pasteSender, Item(second, kPaste));

    first.SetBackgroundColor(RGBColor(10, 20, 30));
    QObject* copySender = nullptr;
    first.ONPopUpClick_Copy = [&](QObject* sender) { copySender = sender; };
    Item(first, kCopy)->trigger();
    EXPECT_EQ(copySender, Item(first, kCopy));
    // The pasted colour is the exact value that was copied, and a new grab shows it drawn at (5,
    // 5).
    Item(second, kPaste)->trigger();
    EXPECT_EQ(second.BackgroundColor(), RGBColor(10, 20, 30));
    EXPECT_EQ(second.grab().toImage().pixel(5, 5), qRgb(10, 20, 30));
}

} // namespace
