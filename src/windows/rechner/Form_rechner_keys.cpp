// The window's key commands: the letter commands of the input line, Enter and the size keys,
// the caret key, and the deferred edits of the input line.
#include "controls/SpezialSpin.h"
#include "controls/ZULButton.h"
#include "controls/ZULSimpleComboBox.h"
#include "windows/rechner/FixedValuePanel.h"
#include "windows/rechner/Form_rechner.h"
#include "windows/rechner/StripKeys.h"

#include <QLineEdit>

// Edit1KeyUp checks the same two controls, the input line and the fixed-value panel's value edit,
// before it acts on Enter and the size keys.
void TForm_rechner::InstallKeyFilters() {
    keys_ = std::make_unique<TStripKeys>(*this, *Edit1);
    keys_->IsLineWithKeys = [this](const QObject* control) {
        return control == Edit1 || Panel_Festwerte->IsValueEdit(control);
    };
    keys_->OnKeyDown = [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) {
        Edit1KeyDown(sender, key, shift);
    };
    keys_->OnKeyPress = [this](QObject* sender, QChar& key) { Edit1KeyPress(sender, key); };
    keys_->OnKeyUp = [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) {
        Edit1KeyUp(sender, key, shift);
    };
    keys_->OnCaretKey = [this] { CaretKeyPressed(); };
}

void TForm_rechner::Edit1KeyDown(QObject* /*Sender*/, int& Key, Qt::KeyboardModifiers /*Shift*/) {
    switch (Key) {
    case Qt::Key_F8:
        // A key set to 0 goes no further once the bracket command has run.
        Key = 0;
        btn_DoKlammerClick();
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // PageUp adds one decimal place and PageDown takes one away. The handler is called at
        // once, so the new count applies without waiting out the spin's one-second change delay.
        spin_nachkomma->SetValue(spin_nachkomma->Value() + (Key == Qt::Key_PageUp ? 1 : -1));
        Key = 0;
        spin_nachkommaDelayedChange();
        break;
    default:
        break;
    }
}

void TForm_rechner::Edit1KeyPress(QObject* /*Sender*/, QChar& Key) {
    const char16_t ch = Key.unicode();
    // The '*' typed is dropped, and the multiplication sign U+00D7 is inserted at the caret
    // instead.
    if (ch == u'*') {
        Key = QChar();
        Edit1->lineEdit()->insert(QString(QChar(0xD7)));
        return;
    }
    // Only these lowercase letters are commands. Each one runs its command and is swallowed, so
    // 'w' works like the square root button. Any other character passes through unchanged.
    const std::pair<char16_t, void (TForm_rechner::*)()> commands[] = {
        {u'c', &TForm_rechner::btn_clearClick}, {u'm', &TForm_rechner::btn_MPlusClick},
        {u'p', &TForm_rechner::btn_piClick},    {u'r', &TForm_rechner::btn_MRClick},
        {u'w', &TForm_rechner::SquareRootKey},
    };
    for (const auto& [letter, command] : commands) {
        if (ch == letter) {
            Key = QChar();
            (this->*command)();
            return;
        }
    }
}

void TForm_rechner::SquareRootKey() {
    RechenfunktionbyTag(btn_wurzel);
}

void TForm_rechner::Edit1KeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers /*Shift*/) {
    // Key-ups from any other control are ignored.
    if (Sender != Edit1 && !Panel_Festwerte->IsValueEdit(Sender)) {
        return;
    }
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EnterCalculation();
        break;
    case Qt::Key_F10:
    case Qt::Key_F11:
        // Closes the big window, or opens it with the percent (F11) or fixed-value panel (F10).
        if (BigWindow) {
            SetMode({false, TStripPanel::None});
        } else {
            SetMode({true, Key == Qt::Key_F10 ? TStripPanel::FixedValue : TStripPanel::Percent});
        }
        break;
    case Qt::Key_F12:
        // F12 switches the size and always closes any open panel.
        SetMode({!BigWindow, TStripPanel::None});
        break;
    default:
        break;
    }
}

void TForm_rechner::CaretKeyPressed() {
    // The caret is read before the two queued edits, which run in order once the key handling is
    // done. The '^' goes on the end of the text, and a caret at 3 moves to 4.
    const int caret = InputCaret();
    PostAppendChar('^');
    PostCaret(caret + 1);
}

void TForm_rechner::AppendChar(char ch) {
    // The character is added at the end of the text, wherever the caret is.
    SetInputText(InputText() + ch);
}

void TForm_rechner::SetCaret(int position) {
    // A selection of length zero only moves the caret.
    SelectInputText(position, 0);
}

void TForm_rechner::PostAppendChar(char ch) {
    // Queued, so the edit happens after the current key event has been handled in full.
    QMetaObject::invokeMethod(
        this, [this, ch] { AppendChar(ch); }, Qt::QueuedConnection);
}

void TForm_rechner::PostCaret(int position) {
    QMetaObject::invokeMethod(
        this, [this, position] { SetCaret(position); }, Qt::QueuedConnection);
}
