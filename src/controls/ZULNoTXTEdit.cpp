/*
 * Draws the caption over QLineEdit's own painting only while the text is empty. Qt's placeholder
 * is made invisible but keeps the same text. Key presses and releases go first through
 * SpezialSpinKeys and reach QLineEdit only when not swallowed.
 */
#include "controls/ZULNoTXTEdit.h"

#include "base/qt/QtBase.h"
#include "controls/ZULCanvas.h"

#include <QKeyEvent>
#include <QPainter>

TZULNoTXTEdit::TZULNoTXTEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The placeholder is drawn by this control at its own place; Qt's placeholder text only
    // carries it to screen readers, which read it as the description.
    QPalette pal = palette();
    pal.setColor(QPalette::PlaceholderText, Qt::transparent);
    setPalette(pal);
    // This pushes the default colour into the palette so the text colour matches fontColor_ from
    // the start.
    SetFontColor(fontColor_);
}

void TZULNoTXTEdit::SetNoTextCaption(const QString& value) {
    noTextCaption_ = value;
    setPlaceholderText(value);
    update();
}

void TZULNoTXTEdit::SetNotextYOffset(int value) {
    notextYOffset_ = value;
    update();
}

void TZULNoTXTEdit::SetTextAlign(TNE_TextAlign value) {
    if (textAlign_ == value) {
        return;
    }
    textAlign_ = value;
    const Qt::Alignment horizontal = value == tne_center  ? Qt::AlignHCenter
                                     : value == tne_right ? Qt::AlignRight
                                                          : Qt::AlignLeft;
    // Vertical centring is kept whatever horizontal alignment is chosen.
    setAlignment(horizontal | Qt::AlignVCenter);
}

void TZULNoTXTEdit::SetFontColor(TColor value) {
    fontColor_ = value;
    QPalette pal = palette();
    pal.setColor(QPalette::Text, ToQColor(value));
    setPalette(pal);
}

void TZULNoTXTEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!text().isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setClipRect(rect());
    // The caption's cell top is notextYOffset_, and it is clipped to the widget so a large offset
    // cannot draw outside it.
    ZULCanvas::TextOut(painter, 2, notextYOffset_, noTextCaption_, clSilver);
}

void TZULNoTXTEdit::keyPressEvent(QKeyEvent* event) {
    if (!SpezialSpinKeys::RaiseKeyDown(this, *event, OnKeyDown, OnKeyPress)) {
        QLineEdit::keyPressEvent(event);
    }
}

void TZULNoTXTEdit::keyReleaseEvent(QKeyEvent* event) {
    // A nonzero key back from RaiseKeyUp means no handler swallowed the release, so QLineEdit
    // still gets it.
    if (SpezialSpinKeys::RaiseKeyUp(this, *event, OnKeyUp) != 0) {
        QLineEdit::keyReleaseEvent(event);
    }
}
