// Gallery page of the input controls: buttons, spin controls, combo boxes and edits, each in
// its states side by side. Hover and held states are shown by sending the button the events
// a pointer would; moving the real pointer over them changes them as usual.
#include "Gallery.h"
#include "controls/SpezialSpin.h"
#include "controls/ZULButton.h"
#include "controls/ZULNoTXTEdit.h"
#include "controls/ZULSimpleComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A 20 x 20 glyph: a red disc with a blue dot on the magenta transparent colour.
QImage DemoGlyph() {
    // RGB32 has no alpha channel, so the background is painted in full magenta rather than left
    // empty.
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    // A 15-pixel disc from (2, 2) with a 5-pixel dot from (7, 7), both drawn without an outline.
    p.drawEllipse(2, 2, 15, 15);
    p.setBrush(QColor(20, 40, 220));
    p.drawEllipse(7, 7, 5, 5);
    return img;
}

class Page : public QWidget {
public:
    Page() {
        // The three rows are built in the order they lie on the page: buttons, then spins, then
        // combos and edits.
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(240, 240, 240));
        setPalette(pal);
        AddButtons();
        AddSpins();
        AddCombosAndEdits();
    }

private:
    void Caption(int x, int y, const QString& text) {
        auto* label = new QLabel(text, this);
        QFont small = label->font();
        // Captions use a 10-pixel font placed at the row's y; the control below starts 14 pixels
        // lower.
        small.setPixelSize(10);
        label->setFont(small);
        label->move(x, y);
    }

    TZULButton* Button(int x, int y, const QString& caption) {
        auto* b = new TZULButton(this);
        // The button sits 14 pixels below y to leave room for the caption drawn at y.
        b->setGeometry(x, y + 14, 64, 32);
        b->SetGlyph(DemoGlyph());
        b->SetCaptionPosition(tp_none);
        b->SetColorHighlight(RGBColor(232, 232, 232));
        b->SetColorEdgeLight(clWhite);
        b->SetColorEdgeShadow(clGray);
        Caption(x, y, caption);
        return b;
    }

    static void Hover(TZULButton* b) {
        // All three positions are (1, 1); sendEvent delivers the event at once, while the page is
        // still being built.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(b, &enter);
    }

    static void Hold(TZULButton* b) {
        Hover(b);
        // Hover comes first so the button is already in its hover state when the press arrives;
        // the press is a right-button press at (1, 1) with no modifiers.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(b, &press);
    }

    void AddButtons() {
        // The first row steps 80 pixels per button from x = 10, with the last button at 580.
        Button(10, 10, QStringLiteral("rest"));
        Button(90, 10, QStringLiteral("rest, colour"))->SetShowAllwaysColor(true);
        Hover(Button(170, 10, QStringLiteral("hover")));
        Hold(Button(250, 10, QStringLiteral("held")));
        TZULButton* down = Button(330, 10, QStringLiteral("toggle, down"));
        // SetNormalFlat(false) comes before SetDown, and the disabled-down button repeats the same
        // steps before setEnabled(false).
        down->SetNormalFlat(false);
        down->SetDown(true);
        Button(410, 10, QStringLiteral("disabled"))->setEnabled(false);
        TZULButton* disabledDown = Button(490, 10, QStringLiteral("disabled, down"));
        disabledDown->SetNormalFlat(false);
        disabledDown->SetDown(true);
        disabledDown->setEnabled(false);
        Button(580, 10, QStringLiteral("outline"))->SetShowAllwaysSimpleBorder(true);

        const std::pair<TBStil, QString> styles[] = {
            {bs_rectangle, QStringLiteral("hover: rectangle")},
            {bs_breakedrect, QStringLiteral("broken rect")},
            {bs_architectural, QStringLiteral("architectural")},
            {bs_circle, QStringLiteral("circle")},
            {bs_none, QStringLiteral("none")},
            {bs_rectHollow, QStringLiteral("hollow")}};
        int x = 10;
        // Six buttons at x = 10 to 510, all hovered; only bs_rectangle goes without the special
        // frame, and the others all get it in the same blue.
        for (const auto& [style, name] : styles) {
            TZULButton* b = Button(x, 60, name);
            b->SetEdgestyle(style);
            b->SetSpezialFrame(style != bs_rectangle);
            b->SetColorSpezialFrame(RGBColor(0, 179, 255));
            Hover(b);
            x += 100;
        }

        const std::pair<TBSTextPos, QString> positions[] = {
            {tp_left, QStringLiteral("tp_left")},     {tp_right, QStringLiteral("tp_right")},
            {tp_bottom, QStringLiteral("tp_bottom")}, {tp_top, QStringLiteral("tp_top")},
            {tp_center, QStringLiteral("tp_center")}, {tp_Strikt_L, QStringLiteral("Strikt_L")},
            {tp_Strikt_R, QStringLiteral("Strikt_R")}};
        x = 10;
        for (const auto& [pos, name] : positions) {
            TZULButton* b = Button(x, 110, name);
            // Button placed it at y = 110 + 14; the geometry is reset at the same place to 84 x 44
            // to fit a caption, and the seven buttons, 92 apart, end at x = 562 + 84 = 646.
            b->setGeometry(x, 124, 84, 44);
            b->SetCaptionPosition(pos);
            b->SetCaption(QStringLiteral("Text"));
            b->SetMargin(2);
            b->SetShowAllwaysColor(true);
            b->SetShowAllwaysSimpleBorder(true);
            x += 92;
        }

        for (int i = 0; i < 3; ++i) {
            // Three group buttons at x = 10, 80 and 150, all in group 1; only the first starts
            // down.
            TZULButton* b = Button(10 + i * 70, 180, QStringLiteral("group %1").arg(i + 1));
            b->SetGroupIndex(1);
            b->SetNormalFlat(false);
            b->SetCaption(QString::number(i + 1));
            b->SetCaptionPosition(tp_right);
            b->SetDown(i == 0);
        }
    }

    // The look both spin controls of the main window share.
    static void MainWindowLook(TSpezialSpin* spin) {
        // Applied after each spin's own range, value and colour.
        spin->SetTextCenter(true);
        spin->SetBorderWidth(1);
        spin->SetBorderColWidth1(clGray);
        spin->SetArrowSize(9);
        spin->SetArrowColor(clBlack);
        spin->SetTextSpacing(0);
    }

    void AddSpins() {
        Caption(10, 236, QStringLiteral("decimals (spin_nachkomma)"));
        auto* nachkomma = new TSpezialSpin(this);
        nachkomma->setGeometry(10, 250, 53, 22);
        // SetMaxValue precedes SetValue, so the value 14 is set once 14 is already the maximum.
        nachkomma->SetMaxValue(14);
        nachkomma->SetValue(14);
        nachkomma->SetEditorEnabled(false);
        nachkomma->SetColor(clWhite);
        MainWindowLook(nachkomma);

        Caption(180, 236, QStringLiteral("rate (spin_przt)"));
        auto* przt = new TSpezialSpin(this);
        przt->setGeometry(180, 250, 68, 20);
        // Two decimals, a minimum of 0.01 and the value 19 given as a real number.
        przt->SetNachkommaStellen(2);
        przt->SetMinValue(0.01);
        przt->SetValueReal(19);
        przt->SetColor(clBtnFace);
        MainWindowLook(przt);

        Caption(300, 236, QStringLiteral("texts, subscript, border 2, sign"));
        auto* texts = new TSpezialSpin(this);
        texts->setGeometry(300, 250, 200, 22);
        texts->SetColor(clBtnFace);
        texts->SetTextBefore(QStringLiteral("Wert x12"));
        texts->SetTextBeforeSubScriptcCount(1);
        texts->SetTextAfter(QStringLiteral("Stück"));
        // The minimum goes down to -100000 and positive values get a plus sign; 12345 is positive.
        texts->SetMinValue(-100000);
        texts->SetPlusZeichenPositiveWerte(true);
        texts->SetValueReal(12345);

        Caption(520, 236, QStringLiteral("disabled, no border"));
        auto* disabled = new TSpezialSpin(this);
        disabled->setGeometry(520, 250, 160, 22);
        disabled->SetColor(clBtnFace);
        // Border width 0, where the two main-window spins use 1 through MainWindowLook.
        disabled->SetBorderWidth(0);
        disabled->SetTextBefore(QStringLiteral("aus"));
        disabled->SetValue(7);
        disabled->setEnabled(false);
    }

    void AddCombosAndEdits() {
        Caption(10, 290, QStringLiteral("editable, owner-drawn list (Edit1)"));
        auto* edit1 = new TZULSimpleComboBox(this);
        edit1->setGeometry(10, 304, 327, 22);
        QFont arial(QStringLiteral("Arial"));
        arial.setPixelSize(11);
        edit1->setFont(arial);
        edit1->SetFontColor(clBlue);
        edit1->SetItemHeight(14);
        edit1->SetFrameColor(clGray);
        // The handler treats the selected bit and the focused bit alike, filling the row light
        // blue for either, and indents the text by 2 pixels.
        edit1->OnDrawItem = [](TZULSimpleComboBox* combo, int index, const QRect& rect,
                               unsigned state, QPainter& canvas) {
            const bool selected = (state & (odSelected | odFocused)) != 0;
            canvas.fillRect(rect, selected ? QColor(235, 243, 253) : QColor(Qt::white));
            canvas.setPen(Qt::black);
            canvas.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter, combo->itemText(index));
        };
        edit1->addItems({QStringLiteral("2+3*4"), QStringLiteral("= 14"),
                         QStringLiteral("(3,14*3,17)/18"), QStringLiteral("= 0,5521")});
        // Clearing the index comes first because setting the current index also sets the line's
        // text; setEditText afterwards leaves a typed expression with no item chosen.
        edit1->setCurrentIndex(-1);
        edit1->setEditText(QStringLiteral("( 3,14 * 3,17 ) / 18,125"));

        Caption(360, 290, QStringLiteral("fixed list"));
        auto* fixed = new TZULSimpleComboBox(this);
        fixed->setGeometry(360, 304, 50, 20);
        fixed->SetStyle(csOwnerDrawFixed);
        fixed->SetItemHeight(14);
        fixed->SetFrameColor(clBlue);
        fixed->addItems({QStringLiteral("(+) addieren mit"), QStringLiteral("(-) subtrahieren mit"),
                         QStringLiteral("(\u00D7) multiplizieren mit"),
                         QStringLiteral("(\u00F7) dividieren mit")});
        // The box is 50 wide but its list is at least 150, so the long operator texts fit when the
        // list is open.
        fixed->view()->setMinimumWidth(150);
        fixed->SetItemIndexNoClick(0);

        Caption(430, 290, QStringLiteral("placeholder"));
        auto* placeholder = new TZULSimpleComboBox(this);
        placeholder->setGeometry(430, 304, 120, 20);
        placeholder->SetStyle(csDropDownList);
        placeholder->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        // Index -1 leaves no item chosen, so the NoItemText placeholder "Auswahl" is what the box
        // shows.
        placeholder->setCurrentIndex(-1);
        placeholder->SetNoItemText(QStringLiteral("Auswahl"));

        Caption(570, 290, QStringLiteral("disabled"));
        auto* disabled = new TZULSimpleComboBox(this);
        disabled->setGeometry(570, 304, 120, 20);
        disabled->addItem(QStringLiteral("gesperrt"));
        // Default style with a single item, disabled.
        disabled->setEnabled(false);

        const std::pair<TNE_TextAlign, QString> aligns[] = {{tne_center, QString()},
                                                            {tne_center, QStringLiteral("12,5")},
                                                            {tne_right, QStringLiteral("rechts")},
                                                            {tne_Left, QStringLiteral("links")}};
        int x = 10;
        // Four edits at x = 10, 140, 270 and 400, each 119 wide; the first has empty text, so its
        // caption reads "empty" and the others read "typed".
        for (const auto& [align, text] : aligns) {
            Caption(x, 340, text.isEmpty() ? QStringLiteral("empty") : QStringLiteral("typed"));
            auto* edit = new TZULNoTXTEdit(this);
            edit->setGeometry(x, 354, 119, 16);
            // The QLineEdit frame is turned off, and every edit gets the same NoTextCaption.
            edit->setFrame(false);
            edit->SetNoTextCaption(QStringLiteral("Fester Wert"));
            edit->SetTextAlign(align);
            edit->setText(text);
            x += 130;
        }
    }
};

// The lambda builds a new Page on each call, so each request gets a fresh set of controls; the
// object registers the page during static initialisation.
const GalleryRegistration reg{QStringLiteral("Inputs: button, spin, combo, edit"),
                              [] { return new Page; }};

} // namespace
