#pragma once
// TZULNoTXTEdit: a one-line edit that shows a grey placeholder caption, left-aligned at
// x = 2, while its text is empty, and whose text alignment is a property.

#include "base/Colors.h"
#include "controls/SpezialSpinKeys.h"

#include <QLineEdit>
#include <QString>

enum TNE_TextAlign { tne_Left, tne_center, tne_right };

class TZULNoTXTEdit : public QLineEdit {
    Q_OBJECT
public:
    using KeyEvent = SpezialSpinKeys::KeyEvent;
    using KeyPressEvent = SpezialSpinKeys::KeyPressEvent;

    explicit TZULNoTXTEdit(QWidget* parent = nullptr);

    QString NoTextCaption() const { return noTextCaption_; }
    void SetNoTextCaption(const QString& value);
    int NotextYOffset() const { return notextYOffset_; }
    void SetNotextYOffset(int value);
    TNE_TextAlign TextAlign() const { return textAlign_; }
    void SetTextAlign(TNE_TextAlign value);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }

    // Key events; a handler may set the key to 0 to swallow it.
    KeyEvent OnKeyDown;
    KeyPressEvent OnKeyPress;
    KeyEvent OnKeyUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QString noTextCaption_;
    int notextYOffset_ = 0;
    TNE_TextAlign textAlign_ = tne_Left;
    TColor fontColor_ = clWindowText;
    int tag_ = 0;
};
