/*
 * Exposes TLogView to screen readers as a read-only multi-line text through Qt's accessibility
 * text interface. Each offset a reader passes becomes a TLogPosition through the view's PositionOf
 * and goes back through Offset, so every answer comes from the view's own arithmetic on the line
 * stack. Selection and cursor changes go through the view's Select, which repaints. Unit finds the
 * piece around an offset for a boundary type, and Piece fills the out-parameters with it and
 * fetches its text; the before, at and after queries step from one unit to its neighbour.
 * InstallLogViewAccessibility registers, once per process, a factory that builds this interface
 * for any TLogView.
 */
#include "windows/perslist/LogViewAccessible.h"

#include "windows/perslist/LogView.h"

#include <QTextBoundaryFinder>
#include <algorithm>

// The role is editable text so readers browse it as text; state() then marks it read-only.
TLogViewAccessible::TLogViewAccessible(TLogView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

TLogView* TLogViewAccessible::View() const {
    // The cast holds because the factory builds this interface only for objects that qobject_cast
    // accepts as a TLogView.
    return static_cast<TLogView*>(widget());
}

QAccessible::State TLogViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void* TLogViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The explicit cast gives the address of the text-interface base, which differs from
        // `this` under multiple inheritance.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void TLogViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    // Only selection 0 exists; any other index reports 0..0. The ends are ordered because the
    // anchor follows the cursor after an upward selection.
    if (selectionIndex == 0 && View()->HasSelection()) {
        const TLogPosition anchor = View()->Anchor();
        const TLogPosition cursor = View()->Cursor();
        *startOffset = static_cast<int>(View()->Offset(std::min(anchor, cursor)));
        *endOffset = static_cast<int>(View()->Offset(std::max(anchor, cursor)));
    }
}

int TLogViewAccessible::selectionCount() const {
    return View()->HasSelection() ? 1 : 0;
}

void TLogViewAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TLogViewAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        // Collapsing both ends onto the cursor keeps the cursor where it was and leaves no
        // selection.
        View()->Select(View()->Cursor(), View()->Cursor());
    }
}

void TLogViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // PositionOf clamps, so for example -5..1000000 selects the whole text.
        View()->Select(View()->PositionOf(startOffset), View()->PositionOf(endOffset));
    }
}

int TLogViewAccessible::cursorPosition() const {
    return static_cast<int>(View()->Offset(View()->Cursor()));
}

void TLogViewAccessible::setCursorPosition(int position) {
    const TLogPosition at = View()->PositionOf(position);
    View()->Select(at, at);
}

QString TLogViewAccessible::text(int startOffset, int endOffset) const {
    // A negative end is taken as the end of the text.
    if (endOffset < 0) {
        endOffset = characterCount();
    }
    return View()->Text(View()->PositionOf(startOffset), View()->PositionOf(endOffset));
}

std::pair<int, int> TLogViewAccessible::Unit(int offset,
                                             QAccessible::TextBoundaryType boundaryType) const {
    // Example: lines "ab cd" and "x" give "ab cd\nx\n", count 8. For offset 3 and words, the
    // position is {0, 3}, lineStart is 0 and line is "ab cd\n"; 3 is a boundary, the next one is
    // 5, so the unit is 3..5, "cd".
    const int count = characterCount();
    if (boundaryType == QAccessible::NoBoundary) {
        return {0, count};
    }
    // Offsets past the end yield the last unit instead of failing.
    offset = std::clamp(offset, 0, count);
    if (boundaryType == QAccessible::CharBoundary) {
        return {offset, std::min(offset + 1, count)};
    }
    const TLogPosition at = View()->PositionOf(offset);
    const int lineStart = offset - at.Column;
    // The break is appended so a line unit includes it, as the text does. At the position past the
    // last break the line is only "\n", and lineEnd caps its unit to the empty count..count.
    const QString line = View()->LineText(at.Line) + QLatin1Char('\n');
    const int lineEnd = std::min(lineStart + static_cast<int>(line.size()), count);
    if (boundaryType == QAccessible::LineBoundary ||
        boundaryType == QAccessible::ParagraphBoundary) {
        return {lineStart, lineEnd};
    }
    QTextBoundaryFinder finder(boundaryType == QAccessible::WordBoundary
                                   ? QTextBoundaryFinder::Word
                                   : QTextBoundaryFinder::Sentence,
                               line);
    finder.setPosition(at.Column);
    // toPreviousBoundary gives -1 when there is none; the max below turns that into the line
    // start.
    const qsizetype start = finder.isAtBoundary() ? at.Column : finder.toPreviousBoundary();
    // toPreviousBoundary moved the finder, so it is put back before searching forward.
    finder.setPosition(at.Column);
    const qsizetype end = finder.toNextBoundary();
    // An end of -1 means no boundary follows, so the unit runs to the line's end, and never past
    // lineEnd.
    return {lineStart + static_cast<int>(std::max<qsizetype>(start, 0)),
            std::min(lineStart + static_cast<int>(end < 0 ? line.size() : end), lineEnd)};
}

QString TLogViewAccessible::Piece(std::pair<int, int> unit, int* startOffset,
                                  int* endOffset) const {
    *startOffset = unit.first;
    *endOffset = unit.second;
    return text(unit.first, unit.second);
}

QString TLogViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    // The unit before is the one holding the character just before this unit's start; a unit
    // starting at 0 has nothing before it.
    const int start = Unit(offset, boundaryType).first;
    if (start == 0) {
        return Piece({0, 0}, startOffset, endOffset);
    }
    return Piece(Unit(start - 1, boundaryType), startOffset, endOffset);
}

QString TLogViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    // The unit after starts where this one ends; at or past the end of the text the answer is
    // empty at count.
    const int end = Unit(offset, boundaryType).second;
    const int count = characterCount();
    if (end >= count) {
        return Piece({count, count}, startOffset, endOffset);
    }
    return Piece(Unit(end, boundaryType), startOffset, endOffset);
}

QString TLogViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return Piece(Unit(offset, boundaryType), startOffset, endOffset);
}

int TLogViewAccessible::characterCount() const {
    return static_cast<int>(View()->CharacterCount());
}

QRect TLogViewAccessible::characterRect(int offset) const {
    const QRect inView = View()->CharacterRect(View()->PositionOf(offset));
    if (inView.isEmpty()) {
        return QRect();
    }
    // The view gives viewport coordinates; readers expect screen coordinates.
    return QRect(View()->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

int TLogViewAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint inView = View()->viewport()->mapFromGlobal(point);
    if (!View()->viewport()->rect().contains(inView)) {
        // -1 is the interface's answer for a point outside the view.
        return -1;
    }
    return static_cast<int>(View()->Offset(View()->PositionAt(inView)));
}

void TLogViewAccessible::scrollToSubstring(int startIndex, int) {
    // Only the start's line is brought to the top; the end is not looked at.
    View()->SetTopLine(View()->PositionOf(startIndex).Line);
}

QString TLogViewAccessible::attributes(int, int* startOffset, int* endOffset) const {
    // One font and colour for the whole text: no attributes that change along it.
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

namespace {

QAccessibleInterface* LogViewInterface(const QString&, QObject* object) {
    // Any other object gets nullptr, which leaves it to Qt's other factories.
    if (auto* view = qobject_cast<TLogView*>(object)) {
        return new TLogViewAccessible(view);
    }
    return nullptr;
}

} // namespace

void InstallLogViewAccessibility() {
    // A static local's initializer runs once, so the factory is installed once however many views
    // call this.
    static const bool installed = [] {
        QAccessible::installFactory(LogViewInterface);
        return true;
    }();
    (void)installed;
}
