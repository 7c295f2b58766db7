/*
 * Keeps the calculation log in a read-only, frameless plain-text editor that fills a tool window
 * kept on top of others. New lines go in at the top and retitle the window with the not-saved
 * note. LogLines reads the editor back block by block. Each hide calls OnFormHide when one is set.
 */
#include "perslist/Form_PListe.h"

#include "base/qt/QtBase.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

const char* const kNotSaved = "noch nicht gespeichert!";

} // namespace

TForm_PListe::TForm_PListe(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), Memo1(new QPlainTextEdit(this)) {
    setGeometry(730, 288, 416, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setPlainText(QString());
}

void TForm_PListe::InsertLogLine(const AnsiString& line) {
    QTextCursor cursor(Memo1->document());
    cursor.movePosition(QTextCursor::Start);
    // Inserting at the start with a trailing newline puts the new line above all earlier ones; the
    // editor's initial empty line stays last.
    cursor.insertText(ToQString(line) + QLatin1Char('\n'));
    setWindowTitle(QString::fromLatin1(kNotSaved));
}

std::vector<AnsiString> TForm_PListe::LogLines() const {
    std::vector<AnsiString> lines;
    for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next()) {
        lines.push_back(ToAnsi(block.text()));
    }
    return lines;
}

void TForm_PListe::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Checked because calling an empty std::function throws std::bad_function_call.
    if (OnFormHide) {
        OnFormHide();
    }
}
