/*
 * Builders for the parts of the calculation panels: plain captions and framed result fields. Each
 * widget is created with its parent, which then owns it.
 */
#include "windows/rechner/PanelParts.h"

#include "base/qt/QtBase.h"
#include "controls/ZULLabel.h"
#include "windows/rechner/Form_rechner_design.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

namespace rechner_design {

QLabel* NewText(QWidget* parent, const char* text, const QRect& place, Qt::Alignment align) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(place);
    // Vertical centring is always added to whatever horizontal alignment the caller gives.
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

TZULLabel* NewResultLabel(QWidget* parent, const QRect& place) {
    auto* label = new TZULLabel(parent);
    label->setGeometry(place);
    label->SetLabelLayout(lyrighttop);
    label->SetLabelBevel(bfsingle);
    label->SetColor(clBtnFace);
    QFont font(QStringLiteral("Tahoma"), 8);
    font.setBold(true);
    label->SetFont(font);
    label->SetFontColor(clBlue);
    // The field reads "0,00" until the first result is shown.
    label->SetCaption("0,00");
    label->setToolTip(Hint("in die Zwischenablage\r\nkopieren"));
    label->setCursor(Qt::PointingHandCursor);
    // The caption is read at click time, so the copy is the value shown then.
    label->OnClick = [label](QObject*) {
        QGuiApplication::clipboard()->setText(ToQString(label->Caption()));
    };
    return label;
}

} // namespace rechner_design
