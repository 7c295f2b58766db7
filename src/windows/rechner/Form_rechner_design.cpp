/*
 * Builds the window's buttons and styles its spin controls from the shared design values.
 * NewButton gives each button its place, a picture without a caption, a constant colour, no
 * margin, the named glyph under the ":/rechner" resource prefix and the shared hint time.
 * ApplySpinDesign and NameSpin only change the spin they are given.
 */
#include "windows/rechner/Form_rechner_design.h"

#include "controls/SpezialSpin.h"
#include "controls/ZULButton.h"
#include "windows/common/ButtonPictures.h"

#include <QLineEdit>
#include <QRect>

namespace rechner_design {

TZULPicture Glyph(const char* name) {
    return ButtonPicture(QStringLiteral(":/rechner"), name);
}

TZULButton* NewButton(QWidget* parent, const char* glyph, const QRect& place) {
    auto* button = new TZULButton(parent);
    button->setGeometry(place);
    button->SetCaptionPosition(tp_none);
    button->SetShowAllwaysColor(true);
    button->SetMargin(0);
    button->SetGlyph(Glyph(glyph));
    // The same hint time that AssignHints gives the other controls, so every tooltip of the window
    // stays equally long.
    button->setToolTipDuration(kHintTime);
    return button;
}

void ApplySpinDesign(TSpezialSpin* spin, TColor colour) {
    spin->SetMarginTop(0);
    spin->SetTextCenter(true);
    spin->SetColor(colour);
    spin->SetBorderWidth(1);
    spin->SetBorderColWidth1(clGray);
    spin->SetArrowSize(9);
    spin->SetArrowColor(clBlack);
    spin->SetTextSpacing(0);
    spin->SetEditorColor(clBlack);
}

void NameSpin(TSpezialSpin* spin, const QString& name) {
    spin->setAccessibleName(name);
    spin->Editor()->setAccessibleName(name);
}

} // namespace rechner_design
