/*
 * Builds the fixed-value panel's controls at fixed positions and shows the amount combined with
 * the user's fixed value. ShowAmount hands the amount, fixed value, operation index and decimals
 * to FixedPanelTexts, shows the outcome and writes the fixed value back as it returns it. The
 * operation combo is drawn by the panel: the closed field shows a sign, the list the full item
 * text. A user's pick reports through OnChange so the owner sets the amount again; SetOperation
 * picks without that report. ShowPending puts "?" through ShowOnTop, so a hidden panel shows it
 * only after catching up.
 */
#include "windows/rechner/FixedValuePanel.h"

#include "base/qt/QtBase.h"
#include "controls/ZULCanvas.h"
#include "controls/ZULLabel.h"
#include "controls/ZULNoTXTEdit.h"
#include "controls/ZULSimpleComboBox.h"
#include "controls/ZULSimpleShape.h"
#include "core/Panels.h"
#include "windows/rechner/PanelParts.h"
#include "windows/rechner/PasteAsLine.h"

#include <QAbstractItemView>
#include <QLabel>

using namespace rechner_design;

namespace {

// Red 191, green 216, blue 255.
constexpr TColor kFixedRowSelected = 16767167;

} // namespace

TFixedValuePanel::TFixedValuePanel(QWidget* parent) : TAmountPanel(parent) {
    Label3 = NewText(this, "Ergebnis", QRect(2, 6, 54, 20), Qt::AlignRight);
    QPalette blue = Label3->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label3->setPalette(blue);
    combo_FWReop = new TZULSimpleComboBox(this);
    combo_FWReop->setGeometry(55, 6, 50, 20);
    // Owner drawing hands every item and the closed field to combo_FWReopDrawItem through
    // OnDrawItem below.
    combo_FWReop->SetStyle(csOwnerDrawFixed);
    combo_FWReop->SetItemHeight(14);
    combo_FWReop->SetFrameColor(clBlue);
    combo_FWReop->addItems(
        {QStringLiteral("(+) addieren mit"), QStringLiteral("(-) subtrahieren mit"),
         QStringLiteral("(×) multiplizieren mit"), QStringLiteral("(÷) dividieren mit")});
    // The list is wider than the field, which shows the operation's sign alone.
    combo_FWReop->view()->setMinimumWidth(150);
    // Fires only for the user's pick; SetOperation goes through SetItemIndexNoClick and so never
    // reaches OnChange.
    combo_FWReop->OnClick = [this](QObject*) {
        if (OnChange) {
            OnChange();
        }
    };
    combo_FWReop->OnDrawItem = [this](TZULSimpleComboBox*, int index, const QRect& rect,
                                      unsigned state, QPainter& canvas) {
        combo_FWReopDrawItem(index, rect, state, canvas);
    };
    // The shape draws the frame around the edit, which sits inside it at x 109 and y 9, within the
    // shape's 107 and 6.
    ZULLines6 = new TZULSimpleShape(this);
    ZULLines6->setGeometry(107, 6, 130, 20);
    ZULLines6->SetBackgroundColor(clWindow);
    ZULLines6->SetBorderColor(clGray);
    ZULLines6->SetBorders({ssb_left, ssb_top, ssb_right, ssb_bottom});
    edit_FesterWert = new TZULNoTXTEdit(this);
    edit_FesterWert->setGeometry(109, 9, 119, 16);
    // Without its own frame the edit shows only the shape's grey border.
    edit_FesterWert->setFrame(false);
    edit_FesterWert->SetTextAlign(tne_center);
    edit_FesterWert->SetNoTextCaption(QStringLiteral("Fester Wert"));
    TPasteAsLine::Install(edit_FesterWert);
    Label4 = NewText(this, "=", QRect(246, 6, 14, 20), Qt::AlignCenter);
    lbl_FWPlusMinus = NewResultLabel(this, QRect(262, 6, 166, 20));
    // The outcome stays empty until the first ShowAmount.
    lbl_FWPlusMinus->SetCaption("");

    setAccessibleName(QStringLiteral("Festwertoperation"));
    combo_FWReop->setAccessibleName(QStringLiteral("Rechenart"));
    combo_FWReop->view()->setAccessibleName(QStringLiteral("Rechenarten"));
    edit_FesterWert->setAccessibleName(QStringLiteral("Fester Wert"));
    lbl_FWPlusMinus->setAccessibleName(QStringLiteral("Ergebnis mit festem Wert"));
}

void TFixedValuePanel::ShowAmount() {
    const FixedTexts texts = FixedPanelTexts({Amount(), FixedValue(), Operation(), Decimals()});
    lbl_FWPlusMinus->SetCaption(texts.FixedOutcome);
    const QString fixedValue = ToQString(texts.FixedValue);
    // Writing only a differing text leaves what the user types alone whenever the returned value
    // is the same.
    if (edit_FesterWert->text() != fixedValue) {
        edit_FesterWert->setText(fixedValue);
    }
}

void TFixedValuePanel::ShowPending() {
    // The caption is set now, or queued while the panel is hidden.
    ShowOnTop([this] { lbl_FWPlusMinus->SetCaption("?"); });
}

AnsiString TFixedValuePanel::FixedValue() const {
    return ToAnsi(edit_FesterWert->text());
}

void TFixedValuePanel::SetFixedValue(const AnsiString& text) {
    edit_FesterWert->setText(ToQString(text));
}

int TFixedValuePanel::Operation() const {
    return combo_FWReop->currentIndex();
}

void TFixedValuePanel::SetOperation(int index) {
    combo_FWReop->SetItemIndexNoClick(index);
}

bool TFixedValuePanel::IsValueEdit(const QObject* object) const {
    return object == edit_FesterWert;
}

void TFixedValuePanel::combo_FWReopDrawItem(int index, const QRect& rect, unsigned state,
                                            QPainter& canvas) {
    // One face for each of the four operations, in the order of the combo's items.
    static const char* const faces[] = {"  +", "  -", "  \xD7", "  \xF7"};
    QFont font = combo_FWReop->font();
    QString text;
    TColor colour = clBlack;
    // The closed field shows the sign in bold blue on white; list rows are white, or
    // kFixedRowSelected when selected.
    if ((state & odComboBoxEdit) != 0) {
        // An index outside 0..3, such as -1 with no current item, draws no text.
        text = index >= 0 && index < 4 ? ToQString(faces[index]) : QString();
        font.setBold(true);
        colour = clBlue;
        canvas.fillRect(rect, Qt::white);
    } else {
        text = combo_FWReop->itemText(index);
        canvas.fillRect(rect, ToQColor((state & odSelected) != 0 ? kFixedRowSelected : clWhite));
    }
    canvas.setFont(font);
    ZULCanvas::TextOut(canvas, rect.left() + 2, rect.top(), text, colour);
    // The focus frame is drawn last, over the text.
    if ((state & odFocused) != 0) {
        ZULCanvas::FocusRect(canvas, rect);
    }
}
