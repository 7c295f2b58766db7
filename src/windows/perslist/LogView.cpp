// The log view's lines: following the stack, laying out and painting what is in sight, and
// scrolling by lines.
#include "windows/perslist/LogView.h"

#include "windows/perslist/LogViewAccessible.h"

#include <QAccessible>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <climits>

namespace {

// The room left free around the text, as an editor leaves it.
constexpr int kMargin = 4;

int ScrollValue(std::size_t line) {
    return static_cast<int>(std::min<std::size_t>(line, INT_MAX));
}

} // namespace

TLogView::TLogView(const TLineStack& lines, QWidget* parent)
    : QAbstractScrollArea(parent), lines_(lines) {
    InstallLogViewAccessibility();
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines wrap at the width: there is never anything to the side.
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setSingleStep(1);
    // With both bars always on there is nothing to show or hide when the range changes, yet
    // the scroll area answers each change with a queued call. One line puts one change, and
    // while the event loop waits (a burst of calculations) those calls would pile up.
    disconnect(verticalScrollBar(), SIGNAL(rangeChanged(int, int)), this, nullptr);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    viewport()->setCursor(Qt::IBeamCursor);
    UpdateScrollRange();
}

TLogView::~TLogView() = default;

void TLogView::LineAddedOnTop() {
    // Positions count lines from the top: the selection stays on its text.
    ++anchor_.Line;
    ++cursor_.Line;
    QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() == 0) {
        // All lines have fitted on one page so far: only the new one is laid out to know
        // whether they still do.
        lastPageHeight_ += Height(*LayOut(0));
        if (lastPageHeight_ > PageHeight()) {
            UpdateScrollRange();
        }
    } else {
        // The last page keeps its lines, one further down.
        bar->setMaximum(bar->maximum() + 1);
    }
    if (bar->value() == 0) {
        viewport()->update();
    } else {
        // The lines in sight move down with the top line: the reader stays where they are
        // and nothing needs painting.
        keepPainted_ = true;
        bar->setValue(bar->value() + 1);
        keepPainted_ = false;
    }
    if (QAccessible::isActive()) {
        QAccessibleTextInsertEvent inserted(this, 0, LineText(0) + QLatin1Char('\n'));
        QAccessible::updateAccessibility(&inserted);
    }
}

void TLogView::LinesChanged() {
    anchor_ = {};
    cursor_ = {};
    UpdateScrollRange();
    viewport()->update();
}

std::size_t TLogView::TopLine() const {
    return static_cast<std::size_t>(verticalScrollBar()->value());
}

void TLogView::SetTopLine(std::size_t line) {
    verticalScrollBar()->setValue(ScrollValue(line));
}

int TLogView::LineHeight() const {
    return fontMetrics().lineSpacing();
}

std::unique_ptr<QTextLayout> TLogView::LayOut(std::size_t line) const {
    auto layout = std::make_unique<QTextLayout>(LineText(line), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    const qreal width = std::max(1, viewport()->width() - 2 * kMargin);
    const int lineHeight = LineHeight();
    layout->beginLayout();
    for (int top = 0;; top += lineHeight) {
        QTextLine row = layout->createLine();
        if (!row.isValid()) {
            break;
        }
        row.setLineWidth(width);
        row.setPosition(QPointF(0, top));
    }
    layout->endLayout();
    return layout;
}

int TLogView::Height(const QTextLayout& layout) const {
    return std::max(1, layout.lineCount()) * LineHeight();
}

std::vector<TLogView::TShownLine> TLogView::ShownLines() const {
    std::vector<TShownLine> shown;
    int top = kMargin;
    for (std::size_t line = TopLine(); line < lines_.Count() && top < viewport()->height();
         ++line) {
        std::unique_ptr<QTextLayout> layout = LayOut(line);
        const int height = Height(*layout);
        shown.push_back({line, top, std::move(layout)});
        top += height;
    }
    return shown;
}

int TLogView::PageHeight() const {
    return viewport()->height() - kMargin;
}

void TLogView::UpdateScrollRange() {
    const int page = PageHeight();
    std::size_t first = lines_.Count();
    lastPageHeight_ = 0;
    for (; first > 0; --first) {
        const int height = Height(*LayOut(first - 1));
        if (lastPageHeight_ + height > page && first < lines_.Count()) {
            break;
        }
        lastPageHeight_ += height;
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(std::max(1, page / LineHeight()));
    bar->setRange(0, ScrollValue(first));
}

void TLogView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    for (const TShownLine& shown : ShownLines()) {
        PaintLine(painter, shown);
    }
}

void TLogView::PaintLine(QPainter& painter, const TShownLine& shown) const {
    const auto [from, to] = std::minmax(anchor_, cursor_);
    QList<QTextLayout::FormatRange> selection;
    const QTextLayout& layout = *shown.Layout;
    if (HasSelection() && from.Line <= shown.Line && shown.Line <= to.Line) {
        const int length = static_cast<int>(layout.text().size());
        const int start = shown.Line == from.Line ? from.Column : 0;
        // Past the last character when the line's break is selected too.
        const int end = shown.Line == to.Line ? to.Column : length + 1;
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = std::min(end, length) - start;
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        if (range.length > 0) {
            selection.push_back(range);
        }
        if (end > length && layout.lineCount() > 0) {
            // The break shows as a selected space after the line's last character.
            const QTextLine last = layout.lineAt(layout.lineCount() - 1);
            painter.fillRect(QRectF(kMargin + last.naturalTextWidth(), shown.Top + last.y(),
                                    fontMetrics().horizontalAdvance(QLatin1Char(' ')),
                                    LineHeight()),
                             palette().brush(QPalette::Highlight));
        }
    }
    painter.setPen(palette().color(QPalette::Text));
    layout.draw(&painter, QPointF(kMargin, shown.Top), selection);
}

QRect TLogView::CharacterRect(TLogPosition position) const {
    for (const TShownLine& shown : ShownLines()) {
        if (shown.Line != position.Line || shown.Layout->lineCount() == 0) {
            continue;
        }
        const QTextLine row = shown.Layout->lineForTextPosition(position.Column);
        const QTextLine at = row.isValid() ? row : shown.Layout->lineAt(0);
        const qreal left = at.cursorToX(position.Column);
        return QRect(kMargin + qRound(left), shown.Top + qRound(at.y()),
                     fontMetrics().horizontalAdvance(QLatin1Char(' ')), LineHeight());
    }
    return QRect();
}

TLogPosition TLogView::PositionAt(QPoint point) const {
    const std::vector<TShownLine> shown = ShownLines();
    if (shown.empty() || point.y() < shown.front().Top) {
        return {TopLine(), 0};
    }
    for (const TShownLine& line : shown) {
        const QTextLayout& layout = *line.Layout;
        if (point.y() >= line.Top + Height(layout)) {
            continue;
        }
        if (layout.lineCount() == 0) {
            return {line.Line, 0};
        }
        const int row =
            std::clamp((point.y() - line.Top) / LineHeight(), 0, layout.lineCount() - 1);
        return {line.Line, layout.lineAt(row).xToCursor(point.x() - kMargin)};
    }
    // Below the last line in sight: the start of the next, after the last one's break.
    return {shown.back().Line + 1, 0};
}

void TLogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

void TLogView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateScrollRange();
        viewport()->update();
    }
}

void TLogView::scrollContentsBy(int, int) {
    // The scroll bar counts lines, not pixels: what is in sight is painted anew.
    if (!keepPainted_) {
        viewport()->update();
    }
}
