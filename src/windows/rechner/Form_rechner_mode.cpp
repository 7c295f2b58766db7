// The window's size modes and the input line's font size, which sets the height of every
// mode.
#include "base/qt/FontFamily.h"
#include "controls/SpezialSpin.h"
#include "controls/ZULBMPMerker.h"
#include "controls/ZULBevelPanel.h"
#include "controls/ZULButton.h"
#include "controls/ZULSimpleComboBox.h"
#include "core/StripLayout.h"
#include "windows/common/LogWindow.h"
#include "windows/rechner/FixedValuePanel.h"
#include "windows/rechner/Form_rechner.h"
#include "windows/rechner/Form_rechner_design.h"
#include "windows/rechner/PercentPanel.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

using rechner_design::kLineTag;
using rechner_design::kRowTag;

TStripMode TForm_rechner::Mode() const {
    const TStripPanel panel = btn_Percent->Down()    ? TStripPanel::Percent
                              : btn_Festwert->Down() ? TStripPanel::FixedValue
                                                     : TStripPanel::None;
    return {BigWindow, panel};
}

int TForm_rechner::ComputeWindowHeight(const TStripLayout& layout) {
    panel_Prozente->setVisible(layout.PercentPanel);
    Panel_Festwerte->setVisible(layout.FixedValuePanel);
    RunCalculation([this] {
        panel_Prozente->CatchUp();
        Panel_Festwerte->CatchUp();
    });
    return layout.Height;
}

void TForm_rechner::btn_MaxMinClick() {
    SetMode(SwitchedSize(Mode()));
}

void TForm_rechner::SetMode(TStripMode wanted) {
    const TStripMode mode = Shown(wanted);
    BigWindow = mode.Big;
    btn_Percent->SetDown(mode.Panel == TStripPanel::Percent);
    btn_Festwert->SetDown(mode.Panel == TStripPanel::FixedValue);
    // The size button's caption still tells what its next click makes: "1" the big window,
    // "0" the small one.
    btn_MaxMin->SetCaption(BigWindow ? QStringLiteral("0") : QStringLiteral("1"));
    btn_MaxMin->SetGlyph(BigWindow ? BMPSmall->Picture() : BMPBig->Picture());

    const int inputHeight = Edit1->height();
    const TStripLayout layout = StripLayoutFor(mode, Edit1->y(), inputHeight);
    btn_close->move(btn_close->x(), (inputHeight - btn_close->height()) / 2 + 1);
    btn_MaxMin->move(btn_MaxMin->x(), btn_close->y());
    btn_info->move(btn_info->x(), btn_close->y());
    spin_nachkomma->resize(spin_nachkomma->width(), inputHeight);
    setFixedHeight(ComputeWindowHeight(layout));
    // A strip grown at the bottom of its screen moves up so that it stays whole.
    KeepStripOnScreen();

    btn_fontbigger->setGeometry(btn_fontbigger->x(), Edit1->y(), btn_fontbigger->width(),
                                inputHeight / 2);
    btn_fontsmaller->setGeometry(btn_fontsmaller->x(), inputHeight / 2, btn_fontsmaller->width(),
                                 inputHeight / 2);
    for (const auto& [control, tag] : tagged_) {
        const int top = tag == kRowTag    ? layout.ButtonRowTop
                        : tag == kLineTag ? layout.LineTop
                                          : layout.PanelTop;
        control->move(control->x(), top);
    }
    update();
    if (Form_PListe.Window().isVisible()) {
        PlaceLogWindow(true);
    }
}

// The two panels exclude each other; the window keeps its mode and shows the panel whose
// button is down.
void TForm_rechner::btn_PercentClick() {
    btn_Festwert->SetDown(false);
    SetMode(Mode());
}

void TForm_rechner::btn_FestwertClick() {
    btn_Percent->SetDown(false);
    SetMode(Mode());
}

void TForm_rechner::ApplyInputFont() {
    const double dpi = screen() != nullptr ? screen()->logicalDotsPerInchY() : 96.0;
    const int pixels = static_cast<int>(std::lround(InputFontSize * dpi / 72.0));
    // Without Arial, its metric twin: asked for a family it does not have, Qt first has the
    // font configuration sort every font of the system for the nearest, which took about a
    // millisecond and a half of the start.
    QFont font(AvailableFamily(QStringLiteral("Arial"), QStringLiteral("Liberation Sans")));
    font.setPixelSize(pixels);
    Edit1->setFont(font);
    Edit1->SetFontColor(clBlue);
    // The line is as high as a Windows combo box of that font: three pixels above and below.
    Edit1->setFixedHeight(pixels + 6);
    Edit1->SetItemHeight(pixels);
}

void TForm_rechner::btn_fontbiggerClick() {
    InputFontSize = std::min(InputFontSize + 4, 32);
    ApplyFontSizeChange();
}

void TForm_rechner::btn_fontsmallerClick() {
    InputFontSize = std::max(InputFontSize - 4, 12);
    ApplyFontSizeChange();
}

void TForm_rechner::ApplyFontSizeChange() {
    ApplyInputFont();
    Recalculate();
    SetMode(Mode());
}
