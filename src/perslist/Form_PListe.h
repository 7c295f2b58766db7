#pragma once
// The calculation log window: lives for the whole run, hidden until the main window shows it.

#include "base/AnsiString.h"

#include <QWidget>
#include <functional>
#include <vector>

class QPlainTextEdit;

class TForm_PListe : public QWidget {
    Q_OBJECT

public:
    explicit TForm_PListe(QWidget* parent = nullptr);

    // Puts a calculation's line at the top of the log and marks the log as not saved.
    void InsertLogLine(const AnsiString& line);

    // The log's lines as stored, top first; a log that was never touched holds one empty line.
    std::vector<AnsiString> LogLines() const;

    // Raised whenever the window is hidden, by its own close box or by the main window.
    std::function<void()> OnFormHide;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QPlainTextEdit* Memo1;
};
