// The log view's text and selection: positions and offsets in the text, the selection by
// mouse and keys, copying, the context menu.
#include "base/qt/QtBase.h"
#include "windows/perslist/LogView.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

// The ends are stored unordered; readers of the selection order them with min and max. The repaint
// shows the new selection.
void TLogView::Select(TLogPosition anchor, TLogPosition cursor) {
    anchor_ = anchor;
    cursor_ = cursor;
    viewport()->update();
}

void TLogView::SelectAll() {
    // The end is column 0 of the line past the last break, so the last stored line's break is
    // selected too.
    Select({}, {lines_.Count(), 0});
}

QString TLogView::SelectedText() const {
    return Text(std::min(anchor_, cursor_), std::max(anchor_, cursor_));
}

void TLogView::Copy() const {
    if (HasSelection()) {
        QGuiApplication::clipboard()->setText(SelectedText());
    }
}

qsizetype TLogView::Offset(TLogPosition position) const {
    // Every line above ends with its break.
    return static_cast<qsizetype>(lines_.CharactersAbove(position.Line)) +
           static_cast<qsizetype>(position.Line) + position.Column;
}

qsizetype TLogView::CharacterCount() const {
    // The end of the text is the start of the line past the last break, so the count includes
    // every break.
    return Offset({lines_.Count(), 0});
}

// With line starts 0, 3 and 7 (lines "ab" and "xyz"), offset 4 ends with low 1 and gives {1, 1};
// offset 2, on the first break, gives {0, 2}.
TLogPosition TLogView::PositionOf(qsizetype offset) const {
    // Clamping first makes any offset map to a real position.
    offset = std::clamp<qsizetype>(offset, 0, CharacterCount());
    // The last line starting at or before the offset.
    std::size_t low = 0;
    std::size_t high = lines_.Count();
    while (low < high) {
        // Rounding the middle up makes `low = middle` always advance; rounding down would loop
        // forever once high is low + 1.
        const std::size_t middle = low + (high - low + 1) / 2;
        if (Offset({middle, 0}) <= offset) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return {low, static_cast<int>(offset - Offset({low, 0}))};
}

QString TLogView::Text(TLogPosition from, TLogPosition to) const {
    // An empty or reversed range gives an empty string.
    if (to <= from) {
        return QString();
    }
    AnsiString text;
    // The offset difference counts the breaks too, so the reserve covers the whole result.
    text.reserve(static_cast<std::size_t>(Offset(to) - Offset(from)));
    // The bound on Count() stops a range ending past the last break after the last stored line and
    // its break.
    for (std::size_t line = from.Line; line <= to.Line && line < lines_.Count(); ++line) {
        const std::string_view whole = lines_.Line(line);
        const std::size_t start = line == from.Line ? static_cast<std::size_t>(from.Column) : 0;
        if (line == to.Line) {
            text.append(whole.substr(start, static_cast<std::size_t>(to.Column) - start));
            break;
        }
        text.append(whole.substr(start));
        text.push_back('\n');
    }
    return ToQString(text);
}

QString TLogView::LineText(std::size_t line) const {
    return line < lines_.Count() ? ToQString(AnsiString(lines_.Line(line))) : QString();
}

void TLogView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = verticalScrollBar();
    // Comparing with QKeySequence uses the platform's own bindings for these actions.
    if (event == QKeySequence::SelectAll) {
        SelectAll();
    } else if (event == QKeySequence::Copy) {
        Copy();
    } else if (event == QKeySequence::MoveToStartOfDocument) {
        // Start and end of the document go through the scroll bar so they land on the range
        // UpdateScrollRange sets.
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event == QKeySequence::MoveToEndOfDocument) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        // Up, Down, PageUp and PageDown scroll; other keys go on to the window.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TLogView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const TLogPosition at = PositionAt(event->position().toPoint());
    // With Shift the old anchor stays and the click extends the selection.
    if (!event->modifiers().testFlag(Qt::ShiftModifier)) {
        anchor_ = at;
    }
    cursor_ = at;
    // Only a left press starts a drag, so moves after other buttons never select.
    dragging_ = true;
    viewport()->update();
}

void TLogView::mouseMoveEvent(QMouseEvent* event) {
    // The button state is checked as well, so a move after a release the view never received does
    // not keep selecting.
    if (dragging_ && event->buttons().testFlag(Qt::LeftButton)) {
        DragTo(event->position().toPoint());
    }
}

void TLogView::DragTo(QPoint point) {
    // Dragging past the top or the bottom scrolls the lines along.
    if (point.y() < 0) {
        // One step per move event, so scrolling goes on only while the mouse keeps moving outside.
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (point.y() >= viewport()->height()) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    // A point outside the viewport still maps to the nearest position, so the selection follows to
    // the edge.
    cursor_ = PositionAt(point);
    viewport()->update();
}

void TLogView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    // As in any text on X11, what the mouse selects can be pasted with the middle button.
    if (HasSelection() && QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
    }
}

void TLogView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        SelectWordAt(PositionAt(event->position().toPoint()));
    }
}

void TLogView::SelectWordAt(TLogPosition position) {
    const QString text = LineText(position.Line);
    // A word is a run of letters and digits. In "a1 b", column 1 selects 0..2; a double click on
    // the space selects nothing.
    const auto inWord = [&text](int column) {
        return column >= 0 && column < text.size() && text.at(column).isLetterOrNumber();
    };
    int start = position.Column;
    int end = position.Column;
    while (inWord(start - 1)) {
        --start;
    }
    while (inWord(end)) {
        ++end;
    }
    Select({position.Line, start}, {position.Line, end});
}

void TLogView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("Kopieren"), [this] { Copy(); });
    // Copy is offered but greyed out while nothing is selected.
    copy->setEnabled(HasSelection());
    menu.addAction(QStringLiteral("Alles markieren"), [this] { SelectAll(); });
    menu.exec(event->globalPos());
}
