#pragma once
// What a reader sees of the log view: a read-only, multi-line text named by the window, whose
// characters, lines and words it can read anywhere in the log. Every answer is worked out from
// the line or lines it concerns; only a request for the whole text builds the whole text.

#include <QAccessibleWidget>
#include <utility>

class TLogView;

class TLogViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TLogViewAccessible(TLogView* view);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TLogView* View() const;
    // The piece of the boundary type around `offset`: the stored line with its break for a
    // line or a paragraph, a word or a sentence found within that line, one character, or
    // the whole text.
    std::pair<int, int> Unit(int offset, QAccessible::TextBoundaryType boundaryType) const;
    QString Piece(std::pair<int, int> unit, int* startOffset, int* endOffset) const;
};

// Lets the log view have the interface above; called by every view, installs it once.
void InstallLogViewAccessibility();
