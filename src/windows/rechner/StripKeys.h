#pragma once
// The strip's keyboard routing. Every key of the program passes here before the focused
// control sees it: the caret key of the German layout in every window, the strip's own
// commands whichever of its controls has the focus, and the key-up commands (Enter, the size
// keys) once per stroke. What a key does is left to the handlers.

#include <QObject>
#include <functional>
#include <memory>

class QKeyEvent;
class QWidget;
namespace window_platform {
class THook;
}

class TStripKeys : public QObject {
public:
    // The strip whose keys are routed, and its input line, whose typed characters are seen
    // before its editor gets them.
    TStripKeys(QWidget& strip, QObject& inputLine);
    ~TStripKeys() override;

    // The controls that take Enter and the size keys: the input line and the like.
    std::function<bool(const QObject*)> IsLineWithKeys;
    // A key pressed or let go on a control of the strip; a key set to 0 was used as a
    // command. A typed character of the input line; set to null when it was used.
    std::function<void(QObject*, int&, Qt::KeyboardModifiers)> OnKeyDown;
    std::function<void(QObject*, QChar&)> OnKeyPress;
    std::function<void(QObject*, int&, Qt::KeyboardModifiers)> OnKeyUp;
    // The caret key, in any window of the program.
    std::function<void()> OnCaretKey;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPreview(QObject* watched, QKeyEvent* event);

    QWidget& strip_;
    QObject& inputLine_;
    // Whether the Enter being released was pressed on a line with keys too.
    bool enterPressed_ = false;
    // The key whose press the strip took as a command; its release is taken too.
    int consumedKey_ = 0;
    // Catches the caret key before the platform's input method makes it a dead key.
    std::unique_ptr<window_platform::THook> caretKeyCatch_;
};
