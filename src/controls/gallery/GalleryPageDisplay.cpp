// Gallery pages of the display controls: labels, check boxes, sliders and decoration.
#include "Gallery.h"
#include "base/qt/QtBase.h"
#include "controls/ZULBevelPanel.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULHSlider.h"
#include "controls/ZULLabel.h"
#include "controls/ZULLines.h"
#include "controls/ZULSimpleShape.h"

#include <QLabel>

namespace {

QWidget* NewPage() {
    // Each page is a bare widget filled with clBtnFace, so the flat controls sit on the colour of
    // a dialog.
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnFace));
    page->setPalette(pal);
    return page;
}

void Heading(QWidget* page, const QString& text, int x, int y) {
    auto* heading = new QLabel(text, page);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    // The heading keeps its own size; only the bold font and the position are set.
    heading->move(x, y);
}

TZULLabel* AddLabel(QWidget* page, int x, int y, TLtype type, const AnsiString& caption,
                    TLayout layout = lycenterleft) {
    // Every label starts at 180 x 20; callers that need another size resize it after the call.
    auto* label = new TZULLabel(page);
    label->move(x, y);
    label->resize(180, 20);
    label->SetLabelTyp(type);
    label->SetLabelLayout(layout);
    label->SetCaption(caption);
    return label;
}

QWidget* LabelsAndCheckBoxes() {
    QWidget* page = NewPage();
    Heading(page, QStringLiteral("Beschriftungen"), 10, 8);

    // The result fields of the percent panel: right-aligned, single frame, click to copy.
    TZULLabel* result = AddLabel(page, 10, 30, ltnormal, "1.234,56", lyrighttop);
    // Narrowed from the 180-pixel default to 142 pixels.
    result->resize(142, 20);
    result->SetLabelBevel(bfsingle);
    result->SetColor(clBtnFace);
    QFont bold(QStringLiteral("Tahoma"), 8);
    bold.setBold(true);
    result->SetFont(bold);
    result->SetFontColor(clBlue);
    result->setCursor(Qt::PointingHandCursor);

    // A caption longer than the 180-pixel width, in a single frame, to show how the label handles
    // overflow.
    AddLabel(page, 160, 30, ltnormal, "Ein viel zu langer Text, der gek\xFCrzt wird", lyrighttop)
        ->SetLabelBevel(bfsingle);
    // An empty caption together with a NoChooseCaption, the pairing this third field shows.
    TZULLabel* placeholder = AddLabel(page, 350, 30, ltnormal, "", lylefttop);
    placeholder->SetNoChooseCaption("Fester Wert");
    placeholder->SetLabelBevel(bflowered);

    TZULLabel* web = AddLabel(page, 10, 60, lthyperlink, "zephcalc.example", lycenterright);
    web->SetLabelExecute("https://zephcalc.example");
    AddLabel(page, 200, 60, lthyperlink, "info@zephcalc.example", lycenterright);
    TZULLabel* hover = AddLabel(page, 390, 60, lthoover, "Unter dem Zeiger grau");
    hover->SetLabelBevel(bfraised);

    // A long path in a 220-pixel label with ellipses switched on.
    TZULLabel* file = AddLabel(page, 10, 90, ltfile,
                               "C:\\Daten\\ZephCalc\\Letzte Listen\\2026-01-02__10-11-12.txt");
    file->resize(220, 20);
    file->SetShowEllipses(true);
    file->SetLabelBevel(bfsingle);
    TZULLabel* disabled = AddLabel(page, 250, 90, ltnormal, "Gesperrt");
    disabled->setEnabled(false);
    TZULLabel* autoWidth = AddLabel(page, 440, 90, ltnormal, "Breite folgt dem Text");
    autoWidth->SetAutoWidth(true);
    // All four border sides on a label whose width follows its text.
    autoWidth->SetBorders({blbl_Left, blbl_top, blbl_right, blbl_bottom});

    QFont big(QStringLiteral("Tahoma"), 14);
    big.setBold(true);
    const TLtype effects[] = {ltglow, ltraised, ltlowered};
    // The three effect labels start at x = 10, 200 and 390; each is 180 wide, leaving a 10-pixel
    // gap, and all share the large bold font and the same glow colour.
    for (int i = 0; i < 3; ++i) {
        TZULLabel* effect = AddLabel(page, 10 + i * 190, 120, effects[i], "ZephCalc", lycenter);
        effect->resize(180, 36);
        effect->SetFont(big);
        effect->SetColorGlow(RGBColor(255, 220, 120));
    }

    Heading(page, QStringLiteral("Kontrollk\u00E4stchen"), 10, 175);
    const char* captions[] = {"In die Zwischenablage", "Mit Formel", "Nullen auff\xFCllen"};
    // Rows fall at y = 195, 217 and 239. The first and third boxes are checked and the second is
    // not; only the third is disabled, which gives a checked-and-disabled case.
    for (int i = 0; i < 3; ++i) {
        auto* box = new TZULCheckBox(page);
        box->move(10, 195 + i * 22);
        box->resize(180, 20);
        box->SetCaption(captions[i]);
        box->SetChecked(i != 1);
        box->setEnabled(i != 2);
    }
    auto* right = new TZULCheckBox(page);
    right->setGeometry(10, 265, 180, 20);
    right->SetRightHand(true);
    right->SetCaption("Rechts ausgerichtet");
    // The background is set to clWindow against the clBtnFace page.
    right->SetBackgroundOpak(true);
    right->SetBackgroundColor(clWindow);

    TZULCheckBox* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* radio = new TZULCheckBox(page);
        radio->setGeometry(220, 195 + i * 22, 160, 20);
        radio->SetStyle(cs_Dot);
        radio->SetCaption(AnsiString("Auswahl ") + char('1' + i));
        radio->SetAutoBoldRadioButton(true);
        radio->SetGroupIndex(1);
        // Only the first pass stores a pointer and later passes keep it, so first ends up as
        // "Auswahl 1".
        first = first != nullptr ? first : radio;
    }
    // Joining the group clears the other members, so the selection comes last.
    first->SetChecked(true);
    // Placed at y = 265 below the three radios and, unlike them, given no group index.
    auto* dotDisabled = new TZULCheckBox(page);
    dotDisabled->setGeometry(220, 265, 160, 20);
    dotDisabled->SetStyle(cs_Dot);
    dotDisabled->SetChecked(true);
    dotDisabled->SetCaption("Gesperrt");
    dotDisabled->setEnabled(false);
    return page;
}

QWidget* SlidersAndDecoration() {
    QWidget* page = NewPage();
    Heading(page, QStringLiteral("Schieberegler"), 10, 8);

    // The opacity slider of the preferences window.
    auto* opacity = new TZULHSlider(page);
    // Maximum 255, with the value line and the position both at 150.
    opacity->setGeometry(10, 30, 101, 14);
    opacity->SetMaxValue(255);
    opacity->SetFlatStyle(true);
    opacity->SetShowValueLine(true);
    opacity->SetValueLineAt(150);
    opacity->SetHighlightColor(16744448);
    opacity->SetButtonColor(16744448);
    opacity->SetPositionSilent(150);
    opacity->SetShowValueHint(true);
    opacity->SetHintValueAsPercent(true);
    opacity->SetHintBaseText("Deckkraft");
    opacity->setCursor(Qt::SizeHorCursor);

    auto* sunken = new TZULHSlider(page);
    sunken->setGeometry(130, 27, 200, 20);
    sunken->SetPositionSilent(4);
    sunken->SetShowValueHint(true);
    // Same size as the slider before it, but disabled and at position 6.
    auto* disabled = new TZULHSlider(page);
    disabled->setGeometry(350, 27, 200, 20);
    disabled->SetPositionSilent(6);
    disabled->setEnabled(false);
    auto* vertical = new TZULHSlider(page);
    // 20 wide and 120 high, made vertical through SetOrientation.
    vertical->setGeometry(570, 10, 20, 120);
    vertical->SetOrientation(trVertical);
    vertical->SetFlatStyle(true);
    vertical->SetPositionSilent(3);
    vertical->SetShowValueLine(true);
    vertical->SetValueLineAt(5);

    Heading(page, QStringLiteral("Linien, Felder und Tafeln"), 10, 60);
    // Four vertical separators at x = 10, 18, 26 and 34, each 5 wide, leaving 3 pixels between
    // them.
    for (int i = 0; i < 4; ++i) {
        auto* separator = new TZULLines(page);
        separator->setGeometry(10 + i * 8, 85, 5, 22);
        separator->SetLinien({ltMitteVertikal});
        separator->SetLinFarbe(clGray);
    }
    auto* frame = new TZULLines(page);
    frame->setGeometry(60, 80, 160, 70);
    frame->SetLinien({ltlinks, ltrechts, ltoben, ltunten});
    frame->SetLinFarbe(clGray);
    frame->SetEckRadius(10);
    frame->SetRundeEcken({trc_AllCorners});
    // Adds a middle horizontal line to the four sides, with a thickness of 3 and only two of the
    // corners rounded.
    auto* cut = new TZULLines(page);
    cut->setGeometry(230, 80, 160, 70);
    cut->SetLinien({ltlinks, ltrechts, ltoben, ltunten, ltMitteHorizontal});
    cut->SetLinDicke(3);
    cut->SetLinFarbe(clBlue);
    cut->SetEckRadius(12);
    cut->SetRundeEcken({tec_TopLeft, tec_BottomRight});
    auto* dotted = new TZULLines(page);
    // A 150 x 1 strip with a dotted pen.
    dotted->setGeometry(400, 110, 150, 1);
    dotted->SetLinStyle(psDot);
    dotted->SetLinFarbe(clGray);

    // One panel has only a top outer border; the next has four dotted blue inner borders inside a
    // border width of 4.
    auto* percent = new TZULBevelPanel(page);
    percent->setGeometry(10, 170, 250, 41);
    percent->SetOuterBorders({bp_top});
    auto* inner = new TZULBevelPanel(page);
    inner->setGeometry(280, 170, 250, 41);
    inner->SetBorderWidth(4);
    inner->SetInnerBorders({bp_Left, bp_top, bp_right, bp_bottom});
    inner->SetInnerPenStyle(psDot);
    inner->SetInnerBorderColor(clBlue);

    const TColor colours[] = {clWindow, RGBColor(255, 220, 120), RGBColor(120, 180, 255)};
    // Shapes at x = 10, 150 and 290, each 130 wide; all four sides are bordered in grey and each
    // has its own fill to copy and paste.
    for (int i = 0; i < 3; ++i) {
        auto* shape = new TZULSimpleShape(page);
        shape->setGeometry(10 + i * 140, 230, 130, 20);
        shape->SetBackgroundColor(colours[i]);
        shape->SetBorderColor(clGray);
        shape->SetBorders({ssb_left, ssb_top, ssb_right, ssb_bottom});
        shape->setToolTip(QStringLiteral("Rechtsklick: Farbe kopieren oder einf\u00FCgen"));
    }
    return page;
}

// These are namespace-scope objects, so their constructors run during static initialisation and
// append both pages to GalleryPages in this order. The order relative to other page files is not
// fixed by the language.
const GalleryRegistration labelsPage{QStringLiteral("Anzeige: Beschriftungen"),
                                     LabelsAndCheckBoxes};
const GalleryRegistration decorationPage{QStringLiteral("Anzeige: Schieber und Linien"),
                                         SlidersAndDecoration};

} // namespace
