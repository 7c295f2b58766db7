// The read-only view of the log's lines: what it shows where, selecting and copying, scrolling
// while lines arrive, and what a reader gets of it.
#include "windows/perslist/LogView.h"

#include "LogWindowFixture.h"
#include "base/qt/QtBase.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

using Lines = std::vector<AnsiString>;

// Lets gtest print a TLogPosition in failure messages as its line and column.
void PrintTo(const TLogPosition& position, std::ostream* out) {
    *out << "line " << position.Line << ", column " << position.Column;
}

namespace {

// A view of its own stack, in the log's font, shown at a fixed size.
class LogViewTest : public testing::Test {
protected:
    // The view gets the log's fixed font at 13 pixels. At 300 by 200, long lines wrap and 100
    // lines need scrolling.
    LogViewTest() {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(13);
        view.setFont(font);
        view.resize(300, 200);
        view.show();
    }

    // Puts the lines on top, the first one last, as calculations arrive.
    void Push(const Lines& newestFirst) {
        // Walks backwards, so the first entry is pushed last and ends on top. LineAddedOnTop
        // follows each push, as it does for a live calculation.
        for (auto line = newestFirst.rbegin(); line != newestFirst.rend(); ++line) {
            stack.PushTop(*line);
            view.LineAddedOnTop();
        }
    }

    // Lines numbered from the oldest, "Zeile 1" at the bottom.
    void PushNumbered(int count) {
        for (int number = 1; number <= count; ++number) {
            stack.PushTop("Zeile " + std::to_string(number));
            view.LineAddedOnTop();
        }
    }

    QString Copied() {
        // Clearing first means an empty result shows that nothing was copied, not text left by an
        // earlier copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }

    // Just right of where a position's character starts.
    QPoint At(TLogPosition position) const {
        const QRect rect = view.CharacterRect(position);
        // One pixel inside the left edge, at mid height, hits the character itself rather than the
        // border with the one before it.
        return QPoint(rect.left() + 1, rect.center().y());
    }
    int ViewportHeight() const { return view.viewport()->height(); }
    bool FullyInSight(TLogPosition position) const {
        const QRect rect = view.CharacterRect(position);
        // An empty rect counts as out of sight. Otherwise the character must start at or below the
        // viewport's top and end above its bottom.
        return !rect.isEmpty() && rect.top() >= 0 && rect.bottom() < ViewportHeight();
    }
    // The line the view's top row shows, found under the pointer.
    std::size_t LineAtTop() const { return view.PositionAt(QPoint(1, 6)).Line; }

    // Declared before the view, so the stack is built first and destroyed after the view that is
    // given it.
    TLineStack stack;
    TLogView view{stack};
};

// Two calculations, newest first, with the empty line last as in a fresh log.
const Lines kTwoCalculations = {"2\xD7"
                                "3 = 6,00 [Genauigkeit:  2 Stellen]",
                                "1+1 = 2,00 [Genauigkeit:  2 Stellen]", ""};

} // namespace

TEST_F(LogViewTest, ShowsTheNewestLineOnTopAndWrapsLongLinesAtWords) {
    const AnsiString longLine = "1+2+3+4+5+6+7+8+9+10+11+12+13+14+15 = 120,00 [Genauigkeit:  2 "
                                "Stellen]";
    Push({"oben", longLine, "unten"});
    EXPECT_EQ(view.PositionAt(QPoint(1, 6)), (TLogPosition{0, 0}));
    const QRect first = view.CharacterRect({1, 0});
    const QRect last = view.CharacterRect({1, static_cast<int>(longLine.size()) - 1});
    EXPECT_LT(view.CharacterRect({0, 0}).top(), first.top());
    // The long line takes several rows, none beyond the width, and wraps after a space.
    EXPECT_GT(last.top(), first.top());
    // A character sitting lower than the one before starts a new row. The character just before it
    // must be a space, so words are never split, and rowStart keeps the last such column.
    int rowStart = 0;
    for (int column = 0; column < static_cast<int>(longLine.size()); ++column) {
        const QRect rect = view.CharacterRect({1, column});
        // No character may start right of the viewport's width.
        EXPECT_LE(rect.left(), view.viewport()->width()) << column;
        if (column > 0 && rect.top() > view.CharacterRect({1, column - 1}).top()) {
            rowStart = column;
            EXPECT_EQ(longLine[static_cast<std::size_t>(column) - 1], ' ') << column;
        }
    }
    // At least one wrap must have happened.
    EXPECT_GT(rowStart, 0);
    EXPECT_GT(view.CharacterRect({2, 0}).top(), last.top());

    // The text is painted where the view says it is, on white.
    const QImage shown = view.viewport()->grab().toImage();
    // Two pixels in from the bottom-right corner is background, which must be white.
    EXPECT_EQ(shown.pixelColor(view.viewport()->width() - 2, ViewportHeight() - 2),
              QColor(Qt::white));
    const QRect top = view.CharacterRect({0, 0});
    bool inked = false;
    // Some pixel in the first character's cell must be darker than mid lightness, showing that
    // text is painted where CharacterRect places it.
    for (int x = top.left(); x <= top.right(); ++x) {
        for (int y = top.top(); y <= top.bottom(); ++y) {
            inked = inked || shown.pixelColor(x, y).lightness() < 128;
        }
    }
    EXPECT_TRUE(inked);
}

TEST_F(LogViewTest, CopiesTheSelectionAsTheEditorsText) {
    struct Case {
        const char* name;
        TLogPosition anchor;
        TLogPosition cursor;
        QString copied;
    };
    const Case cases[] = {
        {"within a line", {1, 4}, {1, 10}, "= 2,00"},
        {"across lines", {0, 6}, {1, 3}, "6,00 [Genauigkeit:  2 Stellen]\n1+1"},
        {"backwards", {1, 3}, {0, 6}, "6,00 [Genauigkeit:  2 Stellen]\n1+1"},
        {"a line with its break", {1, 0}, {2, 0}, "1+1 = 2,00 [Genauigkeit:  2 Stellen]\n"},
        {"the empty last line", {2, 0}, {3, 0}, "\n"},
        {"nothing", {1, 5}, {1, 5}, ""},
    };
    Push(kTwoCalculations);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.Select(c.anchor, c.cursor);
        EXPECT_EQ(Copied(), c.copied);
    }
    // Ctrl+A selects the three lines, each followed by a break, and the stored D7 byte copies as
    // U+00D7.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Copied(), "2\u00D73 = 6,00 [Genauigkeit:  2 Stellen]\n"
                        "1+1 = 2,00 [Genauigkeit:  2 Stellen]\n\n");
}

TEST_F(LogViewTest, TheMouseSelectsFromPressToRelease) {
    Push(kTwoCalculations);
    // Press at {0, 4} and release at {1, 3}. The move is built by hand so that it carries the left
    // button as held.
    const QPoint from = At({0, 4});
    const QPoint to = At({1, 3});
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    QMouseEvent drag(QEvent::MouseMove, to, view.viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &drag);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(Copied(), "= 6,00 [Genauigkeit:  2 Stellen]\n1+1");

    // Shift and a click move the end; a double click picks a word.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, At({0, 8}));
    EXPECT_EQ(Copied(), "= 6,");
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, At({1, 17}));
    EXPECT_EQ(Copied(), "Genauigkeit");
}

TEST_F(LogViewTest, TheContextMenuCopiesAndSelectsAll) {
    Push(kTwoCalculations);
    // Opens the menu, notes its entries (disabled ones in brackets) and chooses one.
    const auto choose = [this](const QString& entry) {
        QStringList entries;
        QTimer::singleShot(0, &view, [&entries, &entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                entries << (action->isEnabled() ? action->text() : "(" + action->text() + ")");
                if (action->text() == entry) {
                    action->trigger();
                }
            }
            menu->close();
        });
        const QPoint at(20, 20);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &event);
        return entries;
    };
    // With nothing selected, Kopieren is disabled. Selecting all enables it on the second opening,
    // and it then copies the whole text.
    EXPECT_EQ(choose("Alles markieren"), (QStringList{"(Kopieren)", "Alles markieren"}));
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(choose("Kopieren"), (QStringList{"Kopieren", "Alles markieren"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2\u00D73 = 6,00 [Genauigkeit:  2 Stellen]\n"
                                                    "1+1 = 2,00 [Genauigkeit:  2 Stellen]\n\n");
}

TEST_F(LogViewTest, NewLinesShowAtTheTopAndLeaveAScrolledViewInPlace) {
    PushNumbered(100);
    // A view at its top stays at its top when a line comes, so the new line shows in the top row.
    EXPECT_EQ(view.TopLine(), 0u);
    Push({"neu oben"});
    EXPECT_EQ(view.TopLine(), 0u);
    EXPECT_EQ(view.LineText(LineAtTop()), "neu oben");

    view.SetTopLine(40);
    const QString read = view.LineText(LineAtTop());
    view.Select({41, 0}, {42, 0});
    const QString selected = view.SelectedText();
    const int maximum = view.verticalScrollBar()->maximum();
    Push({"noch einer", "und noch einer"});
    EXPECT_EQ(view.TopLine(), 42u);
    EXPECT_EQ(view.LineText(LineAtTop()), read);
    EXPECT_EQ(view.SelectedText(), selected);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), maximum + 2);
}

// The scroll bar ends where the last line is in sight with no room for the line above it.
TEST_F(LogViewTest, TheScrollBarEndsWithAFullLastPage) {
    struct Case {
        const char* name;
        int lines;
        AnsiString last; // the bottom line
        bool oneByOne;   // put on top one at a time, as calculations come, or all at once
    };
    // Lines are pushed either one at a time with LineAddedOnTop or all together with one
    // LinesChanged. The bottom line is short or 400 characters long and wraps over several rows,
    // and three lines fit on one page.
    const Case cases[] = {
        {"short lines", 60, "unten", false},
        {"short lines one by one", 60, "unten", true},
        {"a wrapped line at the bottom", 60, AnsiString(400, 'x'), false},
        {"a wrapped line at the bottom, one by one", 60, AnsiString(400, 'x'), true},
        {"one page", 3, "unten", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // After the shared stack is cleared, LinesChanged makes the view drop what it had laid out
        // for the previous case.
        stack.Clear();
        view.LinesChanged();
        for (int number = 0; number < c.lines; ++number) {
            // Number 0 goes on first and ends at the bottom, so c.last is the bottom line.
            stack.PushTop(number == 0 ? c.last : "Zeile " + std::to_string(number));
            if (c.oneByOne) {
                view.LineAddedOnTop();
            }
        }
        if (!c.oneByOne) {
            view.LinesChanged();
        }
        const std::size_t bottom = stack.Count() - 1;
        const TLogPosition lastCharacter{bottom, static_cast<int>(c.last.size()) - 1};
        const int maximum = view.verticalScrollBar()->maximum();
        // Ctrl+End goes to the scroll maximum, and that top line must show the last character of
        // the bottom line in full.
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(view.TopLine(), static_cast<std::size_t>(maximum));
        EXPECT_TRUE(FullyInSight(lastCharacter));
        if (maximum > 0) {
            // One line further up, the page would not hold the last line.
            view.SetTopLine(static_cast<std::size_t>(maximum - 1));
            EXPECT_FALSE(FullyInSight(lastCharacter));
        } else {
            // Only the three-line case may leave nothing to scroll.
            EXPECT_EQ(c.lines, 3);
        }
        QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(view.TopLine(), 0u);
    }
}

TEST_F(LogViewTest, KeysAndTheWheelScroll) {
    PushNumbered(100);
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.TopLine(), 2u);
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(view.TopLine(), 1u);
    QTest::keyClick(&view, Qt::Key_PageDown);
    const std::size_t page = view.TopLine() - 1;
    EXPECT_GT(page, 5u);
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(view.TopLine(), 1u);
    const QPoint middle = view.viewport()->rect().center();
    QWheelEvent wheel(middle, view.viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_EQ(view.TopLine(), 1u + static_cast<std::size_t>(QApplication::wheelScrollLines()));
}

TEST_F(LogWindowTest, TheReaderGetsTheLogAsAReadOnlyTextByOffsets) {
    SetLines({"2\xD7"
              "3 = 6",
              "", "1+1 = 2 [x]", ""});
    // The reader's interface of the read-only view reports the editable-text role with the
    // read-only state.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(Ui(log).Memo1);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), "Rechenprotokoll");
    EXPECT_EQ(reader->role(), QAccessible::EditableText);
    EXPECT_TRUE(reader->state().readOnly);
    QAccessibleTextInterface* text = reader->textInterface();
    ASSERT_NE(text, nullptr);

    // Offsets count characters of the joined text, with a break after each line and the stored D7
    // byte as the single character U+00D7.
    const QString whole = "2\u00D73 = 6\n\n1+1 = 2 [x]\n\n";
    ASSERT_EQ(text->characterCount(), whole.size());
    EXPECT_EQ(text->text(0, -1), whole);
    for (int offset = 0; offset < whole.size(); ++offset) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(text->text(offset, offset + 1), whole.mid(offset, 1));
        EXPECT_EQ(text->text(offset, whole.size()), whole.mid(offset));
        // A line runs from just after the previous break up to and including its own break. Offset
        // 7 is the break of 2×3 = 6, so it gives 0 to 8.
        const qsizetype lineStart = offset == 0 ? 0 : whole.lastIndexOf('\n', offset - 1) + 1;
        const qsizetype lineEnd = whole.indexOf('\n', offset) + 1;
        int start = -1;
        int end = -1;
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end),
                  whole.mid(lineStart, lineEnd - lineStart));
        EXPECT_EQ(start, lineStart);
        EXPECT_EQ(end, lineEnd);
    }
    int start = -1;
    int end = -1;
    // Offset 15 is the 2 of 1+1 = 2, which occupies offsets 9 to 19.
    EXPECT_EQ(text->textAtOffset(15, QAccessible::WordBoundary, &start, &end), "2");
    EXPECT_EQ(std::pair(start, end), std::pair(15, 16));
    // The line after offset 1 is the empty line, whose break spans 8 to 9.
    EXPECT_EQ(text->textAfterOffset(1, QAccessible::LineBoundary, &start, &end), "\n");
    EXPECT_EQ(text->textBeforeOffset(8, QAccessible::LineBoundary, &start, &end), "2\u00D73 = 6\n");

    // A selection made by the reader is the user's selection, and back.
    text->setSelection(0, 2, 12);
    EXPECT_EQ(Ui(log).Memo1->SelectedText(), whole.mid(2, 10));
    Ui(log).Memo1->SelectAll();
    // Selecting all in the view gives the reader one selection from 0 to the full length.
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, static_cast<int>(whole.size())));
}
