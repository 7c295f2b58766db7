#include "windows/rechner/PasteAsLine.h"

#include "base/qt/QtBase.h"
#include "core/InputEdits.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

void TPasteAsLine::Install(QLineEdit* edit) {
    edit->installEventFilter(new TPasteAsLine(edit));
}

TPasteAsLine::TPasteAsLine(QLineEdit* edit) : QObject(edit), edit_(edit) {}

bool TPasteAsLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || edit_->isReadOnly()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            Paste(QClipboard::Clipboard);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        // The press has put the caret under the pointer, as the edit itself does.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            edit_->deselect();
            Paste(QClipboard::Selection);
            return true;
        }
        return false;
    case QEvent::ContextMenu:
        ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

void TPasteAsLine::Paste(QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    // The line is cut from the text itself, so characters beyond the code page stay as they
    // were: one character of the text is one byte of its ANSI form, and the line cannot be
    // found earlier than where it starts, which is no tab or line break.
    const AnsiString ansi = ToAnsi(text);
    const AnsiString line = PastedLine(ansi);
    const QString pasted =
        text.mid(static_cast<qsizetype>(ansi.find(line)), static_cast<qsizetype>(line.size()));
    if (!pasted.isEmpty() || edit_->hasSelectedText()) {
        edit_->insert(pasted);
    }
}

void TPasteAsLine::ShowContextMenu(const QPoint& globalPos) {
    QMenu* menu = edit_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste entry is the one that names the paste keys after a tab.
    const QString pasteKeys =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(pasteKeys)) {
            disconnect(action, &QAction::triggered, edit_, nullptr);
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
    }
    menu->popup(globalPos);
}
