#pragma once
// TLogView: the calculation log shown read-only, straight from its line stack, newest line on
// top. Only the lines in sight are laid out and painted, wrapped at the width at word
// boundaries, so a log of any length costs its text and nothing per line besides, and a line
// put on top costs the same at any length. The user scrolls with the wheel, the scroll bar and
// the keys, selects with the mouse or Ctrl+A and copies with Ctrl+C or the context menu.
//
// Its text is the one an editor holding the log has: every stored line followed by a line
// break. Positions in it are a stored line and a column; the line after the last break
// (index Count()) only has column 0.

#include "storage/LineStack.h"

#include <QAbstractScrollArea>
#include <compare>
#include <cstddef>
#include <memory>
#include <vector>

class QTextLayout;

struct TLogPosition {
    std::size_t Line = 0;
    int Column = 0;
    auto operator<=>(const TLogPosition&) const = default;
};

class TLogView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TLogView(const TLineStack& lines, QWidget* parent = nullptr);
    ~TLogView() override;

    // What happened to the stack since the view last looked: one line put on top, or any
    // other change, after which the view keeps its top line where it can and drops the
    // selection.
    void LineAddedOnTop();
    void LinesChanged();

    // The first stored line in sight, as the vertical scroll bar counts.
    std::size_t TopLine() const;
    void SetTopLine(std::size_t line);

    bool HasSelection() const { return anchor_ != cursor_; }
    TLogPosition Anchor() const { return anchor_; }
    TLogPosition Cursor() const { return cursor_; }
    void Select(TLogPosition anchor, TLogPosition cursor);
    void SelectAll();
    QString SelectedText() const;
    // Puts the selection on the clipboard as plain text; without a selection it does nothing.
    void Copy() const;

    // The text by character offsets, for readers. Offsets are worked out from the stack
    // without building the text.
    qsizetype CharacterCount() const;
    qsizetype Offset(TLogPosition position) const;
    TLogPosition PositionOf(qsizetype offset) const;
    QString Text(TLogPosition from, TLogPosition to) const;
    // The stored line of a position as it is shown, without its break.
    QString LineText(std::size_t line) const;
    // Where a character is drawn, in the viewport; empty when it is out of sight.
    QRect CharacterRect(TLogPosition position) const;
    // The position nearest to a point of the viewport.
    TLogPosition PositionAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A stored line laid out for the current width, with its top in the viewport.
    struct TShownLine {
        std::size_t Line;
        int Top;
        std::unique_ptr<QTextLayout> Layout;
    };

    std::unique_ptr<QTextLayout> LayOut(std::size_t line) const;
    int Height(const QTextLayout& layout) const;
    int LineHeight() const;
    // The room for lines below the top margin.
    int PageHeight() const;
    // The lines from the top line down to the bottom of the viewport.
    std::vector<TShownLine> ShownLines() const;
    // Lets the scroll bar reach the top line of the last full page, found by laying out
    // lines from the bottom up.
    void UpdateScrollRange();
    void PaintLine(QPainter& painter, const TShownLine& shown) const;
    void SelectWordAt(TLogPosition position);
    void DragTo(QPoint point);

    const TLineStack& lines_;
    TLogPosition anchor_;
    TLogPosition cursor_;
    bool dragging_ = false;
    // Set while the top line moves with a line put above it: what is in sight stays.
    bool keepPainted_ = false;
    // The height of the lines from the scroll bar's last top line to the bottom.
    int lastPageHeight_ = 0;
};
