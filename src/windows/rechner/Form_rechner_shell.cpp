// The window around the calculator: its frame and background, moving and widening it with
// the mouse, translucency while another program is active, staying on top, the log window
// that follows it, the sibling program and the close.
#include "base/qt/QtBase.h"
#include "base/qt/QtGermanTexts.h"
#include "controls/ZULButton.h"
#include "controls/ZULSimpleComboBox.h"
#include "core/ApplicationTitle.h"
#include "storage/CalculationLogFile.h"
#include "storage/RecoveryJournal.h"
#include "storage/SessionLogName.h"
#include "storage/StorageFiles.h"
#include "storage/StorageFolders.h"
#include "windows/common/InfoWindow.h"
#include "windows/common/LogWindow.h"
#include "windows/common/platform/WindowPlatform.h"
#include "windows/rechner/Form_rechner.h"
#include "windows/rechner/Form_rechner_design.h"
#include "windows/rechner/StripClient.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

using rechner_design::kBorder;
using rechner_design::kKeepOnTopInterval;

#ifdef Q_OS_WIN
const char* const kSiblingFile = "qix.exe";
#else
const char* const kSiblingFile = "qix";
#endif

} // namespace

void TForm_rechner::HideTaskbarEntry() {
    window_platform::HideTaskbarEntry(*this);
}

void TForm_rechner::SetColor(TColor value) {
    color_ = value;
    update();
}

bool TForm_rechner::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        FormActivate();
        break;
    case QEvent::WindowBlocked:
        // Showing the strip again while a dialog is open blocks it once more; the first
        // block tells who had the keyboard.
        if (!activeBeforeDialog_) {
            activeBeforeDialog_ = isActiveWindow();
        }
        break;
    case QEvent::WindowUnblocked:
        // Window managers that keep windows without a taskbar entry out of their focus
        // order would leave nothing active when the dialog goes.
        if (activeBeforeDialog_.value_or(false)) {
            activateWindow();
        }
        activeBeforeDialog_.reset();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool TForm_rechner::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Wheel: {
        // The wheel changes nothing anywhere in the window, neither the list nor the spin.
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget != nullptr && widget->window() == this;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return watched == Client && ClientMouse(event);
    case QEvent::Enter: {
        // A control shows the cursor it inherits from the client; the pointer that comes
        // straight from a sizing zone must not bring the sizing cursor onto it.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget != Client && Client->isAncestorOf(widget)) {
            SetCursorShape(Qt::OpenHandCursor);
        }
        return false;
    }
    default:
        return false;
    }
}

void TForm_rechner::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color_));
}

void TForm_rechner::mousePressEvent(QMouseEvent* event) {
    ClientMouse(event);
}

void TForm_rechner::mouseMoveEvent(QMouseEvent* event) {
    ClientMouse(event);
}

void TForm_rechner::mouseReleaseEvent(QMouseEvent* event) {
    ClientMouse(event);
}

void TForm_rechner::wheelEvent(QWheelEvent* event) {
    event->accept();
}

bool TForm_rechner::InSizingZone(QPoint at) const {
    return at.x() <= 0 || at.x() >= Client->width() - kBorder;
}

void TForm_rechner::SetCursorShape(Qt::CursorShape shape) {
    // The frame around the client area shows the same cursor as the client's edge beside it.
    for (QWidget* area : {static_cast<QWidget*>(this), static_cast<QWidget*>(Client)}) {
        if (area->cursor().shape() != shape) {
            area->setCursor(shape);
        }
    }
}

bool TForm_rechner::ClientMouse(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    const QPoint at = Client->mapFromGlobal(global);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (dragButton_ != Qt::NoButton) {
            return true;
        }
        // The sizing zones: the frame and the client's first column at the left, the last
        // three columns and the frame at the right, for the left button as the window
        // system's own edges. Everything else moves the window, with any button.
        if (InSizingZone(at)) {
            if (mouse->button() == Qt::LeftButton) {
                windowHandle()->startSystemResize(at.x() <= 0 ? Qt::LeftEdge : Qt::RightEdge);
            }
            return true;
        }
        SetCursorShape(Qt::ClosedHandCursor);
        dragButton_ = mouse->button();
        dragPending_ = true;
        dragStart_ = global;
        dragOrigin_ = pos();
        return true;
    case QEvent::MouseMove:
        if (dragButton_ == Qt::NoButton || !mouse->buttons().testFlag(dragButton_)) {
            // No drag without its button held: the release may have gone elsewhere.
            dragButton_ = Qt::NoButton;
            dragPending_ = false;
            SetCursorShape(InSizingZone(at) ? Qt::SizeHorCursor : Qt::OpenHandCursor);
            return true;
        }
        // The move starts once the pointer has left the press's spot, so a plain click never
        // moves the window.
        if (dragPending_ &&
            (global - dragStart_).manhattanLength() < QApplication::startDragDistance()) {
            return true;
        }
        dragPending_ = false;
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            // Only the compositor may move a window there; it ends the move on the release.
            dragButton_ = Qt::NoButton;
            windowHandle()->startSystemMove();
            return true;
        }
        // The window follows the pointer itself, with the grabbed spot under it, for every
        // button: the window manager's move follows the left button only, and starting it
        // late leaves the window trailing the pointer by the drag threshold.
        move(dragOrigin_ + (global - dragStart_));
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == dragButton_) {
            dragButton_ = Qt::NoButton;
            dragPending_ = false;
        }
        return true;
    default:
        return true;
    }
}

void TForm_rechner::SetWindowAlpha(QWidget& window, int alpha) {
    window.setWindowOpacity(alpha / 255.0);
}

void TForm_rechner::appeventsActivate() {
    SetWindowAlpha(*this, 255);
    SetWindowAlpha(Form_PListe.Window(), 255);
}

void TForm_rechner::appeventsDeactivate() {
    if (Preferences.UseTransparency) {
        SetWindowAlpha(*this, Preferences.TransparencyAlpha);
        SetWindowAlpha(Form_PListe.Window(), Preferences.TransparencyAlpha);
    }
    // The watch starts with the first deactivation, so the start does not wait for it.
    if (Timer2->isSingleShot() && !stackingWatch_) {
        stackingWatch_ = window_platform::WatchStacking([this] { KeepOnTopSoon(); });
        if (!stackingWatch_) {
            Timer2->setSingleShot(false);
            Timer2->start(kKeepOnTopInterval);
        }
    }
    KeepOnTopSoon();
}

void TForm_rechner::FormActivate() {
    raise();
    Edit1->setFocus();
}

void TForm_rechner::StartKeepingOnTop() {
    if (window_platform::TellsStackingChanges()) {
        Timer2->setSingleShot(true);
        return;
    }
    Timer2->start();
}

void TForm_rechner::KeepOnTopSoon() {
    if (!Timer2->isSingleShot() || Timer2->isActive() ||
        QGuiApplication::applicationState() == Qt::ApplicationActive) {
        return;
    }
    // One raise per interval at most: two strips that cover each other take turns, instead
    // of raising each other as fast as the X server lets them.
    const qint64 since = lastRaise_.isValid() ? lastRaise_.elapsed() : kKeepOnTopInterval;
    Timer2->start(static_cast<int>(std::max<qint64>(0, kKeepOnTopInterval - since)));
}

void TForm_rechner::Timer2Timer() {
    // While another program is active, other always-on-top windows must not cover the strip.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
        return;
    }
    if (!isVisible()) {
        show();
    }
    // Every raise is a restack that the X server, the window manager and every other program
    // handle: it is only made when another window lies over the strip.
    if (Timer2->isSingleShot() && !window_platform::IsCovered(*this)) {
        return;
    }
    raise();
    lastRaise_.start();
    // Nothing else makes an idle program send its requests: without this the raise would
    // wait for the next event the window system sends us.
    window_platform::SendRequests();
}

void TForm_rechner::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    HandlePositionChanged();
}

void TForm_rechner::HandlePositionChanged() {
    if (!SettingsLoaded || !btn_Persitent->Down() || !Form_PListe.Window().isVisible()) {
        return;
    }
    PlaceLogWindow();
}

void TForm_rechner::btn_PersitentClick() {
    if (Form_PListe.Window().isVisible()) {
        btn_Persitent->SetDown(false);
        Form_PListe.Window().hide();
        return;
    }
    PlaceLogWindow();
    Form_PListe.ShowNotSavedCaption();
    Form_PListe.Window().show();
}

void TForm_rechner::btn_infoClick() {
    ShowInfoWindow(this, Preferences, [this](TColor colour) {
        // The new frame shows as the window is shown again. Under X11 the strip stays mapped:
        // unmapping and mapping it at once races with the window manager, which may then
        // forget that the strip stays on top.
        SetColor(colour);
        FormShow();
    });
    Recalculate();
}

void TForm_rechner::btn_QIXClick() {
    const QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kSiblingFile));
    if (QFileInfo(path).isFile()) {
        const QString position = QStringLiteral("%1|%2").arg(x()).arg(y() + height() + 4);
        QProcess::startDetached(path, {position});
        return;
    }
    QtGermanTexts::Load();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Programm nicht gefunden..."),
                    QStringLiteral("Das Programm \"Quixwerk\" (qix.exe) wurde\nim Programmpfad "
                                   "von zephcalc nicht gefunden.\n(") +
                        folder +
                        QStringLiteral(")\n\nBitte kopieren Sie die Datei \"qix.exe\" dort "
                                       "hinein um diese\nAnwendung von hier aus starten zu "
                                       "können."),
                    QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}
