#include "Form_IH.h"

#include "InfoPlacement.h"
#include "ProgramIcon.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULHSlider.h"
#include "rechner/WindowPictures.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <memory>

TForm_IH::TForm_IH(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      printer_(QPrinter::HighResolution) {
    setFixedSize(kClientWidth, kClientHeight);
    CreateControls();
    setWindowIcon(ProgramIcon());
    icon_ = ProgramIconImage(32);
    band_ = BackgroundBand();
    Memo1->setFocus();
}

void TForm_IH::SetPreferences(const TInfoPreferences& preferences) {
    slider_TPV->SetPositionSilent(preferences.TransparencyAlpha);
    ZULCheckBox1->SetChecked(preferences.UseTransparency);
    cb_showApp->SetChecked(preferences.ShowInTaskbar);
    cb_permaCopy->SetChecked(preferences.CopyResultToClipboard);
    cb_NoSelectAfter->SetChecked(preferences.NoSelectAfterCalc);
    cb_CopyWithF->SetChecked(preferences.CopyWithFormula);
    cb_NachkNullen->SetChecked(preferences.PadDecimalsWithZeros);
}

TInfoPreferences TForm_IH::Preferences() const {
    return {ZULCheckBox1->Checked(),  slider_TPV->Position(),  cb_showApp->Checked(),
            cb_permaCopy->Checked(),  cb_CopyWithF->Checked(), cb_NoSelectAfter->Checked(),
            cb_NachkNullen->Checked()};
}

void TForm_IH::PlaceAgainst(const QRect& mainWindow) {
    placedAgainst_ = mainWindow;
    Place();
}

void TForm_IH::Place() {
    const QRect& main = *placedAgainst_;
    const QScreen* first = QGuiApplication::primaryScreen();
    const QRect monitor = first != nullptr ? first->geometry() : QRect();
    // The frame's size once the window manager has framed the window, the client size before.
    const QSize outer = frameGeometry().size();
    const TScreenPoint at =
        InfoWindowPosition({main.x(), main.y(), main.width(), main.height()},
                           {monitor.x(), monitor.y(), monitor.width(), monitor.height()},
                           outer.width(), outer.height());
    move(at.X, at.Y);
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
        FormShow();
    }
}

void TForm_IH::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), band_);
    if (!icon_.isNull()) {
        painter.drawImage(QRect(12, 12, 32, 32), icon_);
    }
}

void TForm_IH::keyPressEvent(QKeyEvent* event) {
    // The window closes only through its "F E R T I G" button, not by Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowInfoWindow(QWidget* mainWindow, TInfoPreferences& preferences,
                    const TFrameColourChosen& onFrameColour) {
    const auto form = std::make_unique<TForm_IH>(mainWindow);
    form->OnFrameColourChosen = onFrameColour;
    form->SetPreferences(preferences);
    form->PlaceAgainst(mainWindow->frameGeometry());
    form->exec();
    preferences = form->Preferences();
}
