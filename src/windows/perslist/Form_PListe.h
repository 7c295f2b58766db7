#pragma once
// TForm_PListe: the calculation log window. It lives for the whole run and is only shown and
// hidden; its controls are made when it is first shown. It keeps the log's lines in one line
// stack for the whole run and shows them through a light read-only view; only while the user
// has unlocked the text does an editor hold it instead. The main window places it, sets its
// caption when it opens it, feeds it the line of every calculation and saves its lines when
// the program closes. The user can open a saved log, open the folder of the saved logs, strip
// the precision notes and unlock the text.

#include "base/AnsiString.h"
#include "storage/LineStack.h"
#include "windows/common/LogWindow.h"
#include "windows/common/PrivateMembers.h"

#include <QWidget>
#include <functional>
#include <vector>

class QFrame;
class QPlainTextEdit;
class TZULButton;
class TZULCheckBox;
class TZULLines;
class TLogView;

// The log window's controls, by their design names: the tool bar and the text. They exist
// once the window is polished (shown, or ensurePolished() called). Memo1 shows the log while it
// is read-only; Editor is the editor that holds the text while the user has unlocked it, null
// otherwise. The window keeps them to itself; tests reach them through TPrivateMembers.
struct TForm_PListeControls {
    QFrame* Panel1 = nullptr;
    TZULLines* ZULLines1 = nullptr;
    TZULButton* btn_RemoveX = nullptr;
    TZULButton* btn_open = nullptr;
    TZULCheckBox* cb_Readonly = nullptr;
    QWidget* Panel2 = nullptr;
    TZULButton* btn_explorer = nullptr;
    TLogView* Memo1 = nullptr;
    QPlainTextEdit* Editor = nullptr;
};

class TForm_PListe : public QWidget, public TLogWindow, private TForm_PListeControls {
    Q_OBJECT
    template <typename> friend class TPrivateMembers;

public:
    explicit TForm_PListe(QWidget* parent = nullptr);

    // The log window's side of the main window's link to it.
    void InsertLogLine(const AnsiString& line) override;
    std::vector<AnsiString> LogLines() const override;
    void ShowNotSavedCaption() override;
    QWidget& Window() override { return *this; }

    // The step after the file dialog: replaces the whole text with the saved log at `path`
    // and shows the path as the caption. A file that is missing, unreadable, too large or no
    // text leaves text and caption as they were and tells the user why. Returns whether the
    // log was opened.
    bool OpenSavedLog(const QString& path);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Tool bar handlers. btn_openClick asks for a saved log in the lists folder and opens it.
    void btn_openClick(QObject* Sender);
    void btn_explorerClick(QObject* Sender);
    void btn_RemoveXClick(QObject* Sender);
    void cb_ReadonlyChange(QObject* Sender);

    void CreateControls();
    void CreateToolBar();
    void CreateMemo();
    // The tool bar can be reached with Tab and used with Space or Enter; the log keeps the
    // keyboard when the window opens.
    void MakeKeyboardReachable();
    void LayOutControls();
    // The file chosen in the open dialog, or an empty string when the user cancelled.
    QString ChooseSavedLog();
    // Unlocking moves the lines into a new editor in one piece; locking moves the editor's
    // text back into the stack and deletes the editor.
    void MakeWritable();
    void MakeReadOnly();
    // The [x] button's work on the stored lines and on the editor's text.
    void StripStoredLines();
    void StripEditorText();
    void SetLogLines(const std::vector<AnsiString>& lines);
    void ShowProblem(const QString& title, const QString& text);
    void ReportFrameOnce();

    // The log, top first; empty while the editor holds the text.
    TLineStack lines_;
    bool frameReported_ = false;
};
