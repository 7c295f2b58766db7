// The strip and the log window on the screens: the strip never stays where the user cannot
// see it whole, neither at the start nor when monitors come, go or change while it runs.
#include "core/ScreenPlacement.h"
#include "windows/common/LogWindow.h"
#include "windows/common/ScreenAreas.h"
#include "windows/common/SizesAcrossScreens.h"
#include "windows/rechner/Form_rechner.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

// The log window's frame keeps this distance to the strip's.
constexpr int kLogGap = 2;
// Docking, undocking and a change of resolution send several signals within a moment; the
// strip is looked at once they are through, well within a second.
constexpr int kScreensSettleMs = 100;

} // namespace

void TForm_rechner::KeepStripOnScreen() {
    const QRect kept =
        ToQRect(KeptOnScreens(ScreenAreas(), ToScreenRect(geometry()), minimumWidth()));
    if (kept != geometry()) {
        setGeometry(kept);
    }
}

void TForm_rechner::PlaceLogWindow(bool keepWidth) {
    QWidget& logWindow = Form_PListe.Window();
    const QSize frameExtra = logWindow.frameGeometry().size() - logWindow.size();
    if (!keepWidth) {
        logWindow.resize(width() - frameExtra.width(), logWindow.height());
    }
    const TScreenRect placed =
        AttachedBelowOrAbove(HoldingScreenArea(geometry()), ToScreenRect(geometry()),
                             ToScreenRect(logWindow.frameGeometry()), kLogGap);
    if (placed.Height != logWindow.frameGeometry().height()) {
        logWindow.resize(logWindow.width(), placed.Height - frameExtra.height());
    }
    logWindow.move(placed.Left, placed.Top);
}

void TForm_rechner::WatchScreens() {
    screensChanged_ = new QTimer(this);
    screensChanged_->setSingleShot(true);
    screensChanged_->setInterval(kScreensSettleMs);
    connect(screensChanged_, &QTimer::timeout, this, [this] {
        // Before the settings are loaded the start places the strip itself.
        if (!SettingsLoaded) {
            return;
        }
        KeepStripOnScreen();
        HandlePositionChanged();
    });
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        WatchScreen(screen);
        screensChanged_->start();
    });
    connect(qApp, &QGuiApplication::screenRemoved, screensChanged_, qOverload<>(&QTimer::start));
    for (QScreen* screen : QGuiApplication::screens()) {
        WatchScreen(screen);
    }
    // Every dialog of the program opens on the strip's screen.
    new TDialogsOnScreen([this] { return geometry(); }, this);
    // Every window moved to a screen of another scale keeps its size in its own pixels; the
    // strip's resize places an open log window again.
    new TSizesAcrossScreens(this);
}

void TForm_rechner::WatchScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, screensChanged_, qOverload<>(&QTimer::start));
    connect(screen, &QScreen::availableGeometryChanged, screensChanged_,
            qOverload<>(&QTimer::start));
    connect(screen, &QScreen::logicalDotsPerInchChanged, screensChanged_,
            qOverload<>(&QTimer::start));
}
