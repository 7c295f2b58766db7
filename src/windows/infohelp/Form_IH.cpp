#include "Form_IH.h"

#include "HelpPrinter.h"
#include "InfoPlacement.h"
#include "ProgramIcon.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULHSlider.h"
#include "windows/common/ScreenAreas.h"
#include "windows/common/WindowPictures.h"
#include "windows/common/platform/WindowPlatform.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace {

// The check box of each yes-or-no preference.
constexpr std::pair<TZULCheckBox * TForm_IHControls::*, bool TPreferences::*> kPreferenceBoxes[] = {
    {&TForm_IHControls::ZULCheckBox1, &TPreferences::UseTransparency},
    {&TForm_IHControls::cb_showApp, &TPreferences::ShowInTaskbar},
    {&TForm_IHControls::cb_permaCopy, &TPreferences::CopyResultToClipboard},
    {&TForm_IHControls::cb_NoSelectAfter, &TPreferences::NoSelectAfterCalc},
    {&TForm_IHControls::cb_CopyWithF, &TPreferences::CopyWithFormula},
    {&TForm_IHControls::cb_NachkNullen, &TPreferences::PadDecimalsWithZeros},
};

// The help text keeps at least this many pixels (about five lines) on a short screen.
constexpr int kMinimumHelpTextHeight = 64;

} // namespace

TForm_IH::TForm_IH(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setFixedSize(kClientWidth, kClientHeight);
    PlacesItselfOnScreen(*this);
    CreateControls();
    setWindowIcon(ProgramIcon());
    icon_ = ProgramIconPicture(32);
    band_ = BackgroundBandPicture();
    Memo1->setFocus();
}

TForm_IH::~TForm_IH() = default;

void TForm_IH::SetPreferences(const TPreferences& preferences) {
    slider_TPV->SetPositionSilent(preferences.TransparencyAlpha);
    for (const auto& [box, value] : kPreferenceBoxes) {
        (this->*box)->SetChecked(preferences.*value);
    }
}

TPreferences TForm_IH::Preferences() const {
    TPreferences preferences;
    preferences.TransparencyAlpha = slider_TPV->Position();
    for (const auto& [box, value] : kPreferenceBoxes) {
        preferences.*value = (this->*box)->Checked();
    }
    return preferences;
}

void TForm_IH::PlaceAgainst(const QRect& mainWindow) {
    placedAgainst_ = mainWindow;
    Place();
}

void TForm_IH::Place() {
    const QRect& main = *placedAgainst_;
    // Against the screen that holds the main window; where the rule beside the main window
    // still leaves part of the window off that screen, it is moved onto it.
    const TScreenRect monitor = HoldingScreenArea(main);
    FitHeight(monitor.Height);
    // The frame's size once the window manager has framed the window, the client size before.
    const QSize outer = frameGeometry().size();
    const TScreenPoint at =
        InfoWindowPosition(ToScreenRect(main), monitor, outer.width(), outer.height());
    const TScreenRect onScreen =
        MovedOntoScreen(monitor, {at.X, at.Y, outer.width(), outer.height()}, outer.width());
    move(onScreen.Left, onScreen.Top);
}

void TForm_IH::FitHeight(int available) {
    const int cut =
        std::min(frameGeometry().height() - available, Memo1->height() - kMinimumHelpTextHeight);
    if (cut <= 0) {
        return;
    }
    const int helpBottom = Memo1->geometry().bottom();
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->y() > helpBottom) {
            control->move(control->x(), control->y() - cut);
        }
    }
    Memo1->resize(Memo1->width(), Memo1->height() - cut);
    Shape1->resize(Shape1->width(), Shape1->height() - cut);
    setFixedSize(width(), height() - cut);
}

void TForm_IH::PlaceWithFrame() {
    // The first time the frame is known, the place is worked out again with its real size,
    // so that a window opened above the main window does not cover it with its title bar.
    if (placedAgainst_ && !placedWithFrame_ && isVisible() && frameGeometry().size() != size()) {
        placedWithFrame_ = true;
        Place();
    }
}

void TForm_IH::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    PlaceWithFrame();
}

void TForm_IH::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceWithFrame();
    if (!event->spontaneous()) {
        window_platform::AskForTitleBarWithoutButtons(*this);
        FormShow();
    }
}

void TForm_IH::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Some window managers keep a minimise button on every dialog whatever it asks for, and
    // minimise the owner with its modal window: the strip, which has no taskbar entry, would be
    // gone with no way back. The window comes back at once, and the window manager brings
    // back the owner with it.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QMetaObject::invokeMethod(this, &QWidget::showNormal, Qt::QueuedConnection);
    }
}

void TForm_IH::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    band_.Draw(painter, rect());
    icon_.Draw(painter, QRect(12, 12, 32, 32));
}

void TForm_IH::keyPressEvent(QKeyEvent* event) {
    // The window closes only through its "F E R T I G" button, not by Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowInfoWindow(QWidget* mainWindow, TPreferences& preferences,
                    const TFrameColourChosen& onFrameColour) {
    const auto form = std::make_unique<TForm_IH>(mainWindow);
    form->OnFrameColourChosen = onFrameColour;
    form->SetPreferences(preferences);
    // The strip has no frame, so its place is its geometry. Its frame as Qt reports it may
    // have been read while the window manager was still sizing its own frame around it (1
    // pixel high at first under openbox), and Qt keeps that until the strip next moves: the
    // window opened 59 pixels too high, over the strip.
    form->PlaceAgainst(mainWindow->geometry());
    form->exec();
    preferences = form->Preferences();
}
