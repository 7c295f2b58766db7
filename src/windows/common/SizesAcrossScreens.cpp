#include "windows/common/SizesAcrossScreens.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <utility>

namespace {

const char* const kWatcherName = "zcScaleWatcher";

// How long a window's screen must stay the same before its size is put back: far below what
// the eye notices, and above the time a window manager takes to report the places of one move.
constexpr int kSettleMs = 100;

// Follows one shown window's screen. It lives as long as the window's native side: a window
// that is made anew gets a new one at its next show.
class TScaleWatcher : public QObject {
public:
    TScaleWatcher(QWidget& widget, QWindow& window)
        : QObject(&window), widget_(&widget), ratio_(window.devicePixelRatio()),
          settle_(new QTimer(this)) {
        setObjectName(QString::fromLatin1(kWatcherName));
        settle_->setSingleShot(true);
        settle_->setInterval(kSettleMs);
        connect(settle_, &QTimer::timeout, this, &TScaleWatcher::Restore);
        connect(&window, &QWindow::screenChanged, this,
                [this, &window] { ScreenChanged(window.devicePixelRatio()); });
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Resize || event->spontaneous() || !own_ || !widget_) {
            return false;
        }
        // A size the program sets is the window's own: the size it had before is not put back.
        // (Qt's and the window manager's sizes come from the window system, and a size that
        // only holds Qt's to the window's limits is still Qt's.)
        const auto* resize = static_cast<QResizeEvent*>(event);
        const QSize held =
            resize->oldSize().expandedTo(widget_->minimumSize()).boundedTo(widget_->maximumSize());
        if (resize->size() != held) {
            own_.reset();
            settle_->stop();
        }
        return false;
    }

private:
    void ScreenChanged(qreal ratio) {
        if (std::exchange(ratio_, ratio) == ratio || !widget_) {
            return;
        }
        // Qt tells of the new screen first and hands the window its size in the new scale
        // right after, within the same event: the size now is still the one in its own pixels.
        // The window manager may report a place it has already left, and a window dragged
        // along the border passes to and fro: its own size is the one it had before the first
        // pass, and it is put back once the passes are over.
        if (!own_) {
            own_ = widget_->size();
        }
        settle_->start();
    }

    void Restore() {
        const QSize size = *std::exchange(own_, std::nullopt);
        if (!widget_) {
            return;
        }
        const QRect now = widget_->geometry();
        if (now.size() == size) {
            return;
        }
        // Qt takes the screen that holds the window's middle: where the window's own size
        // would put its middle off the new screen, the middle stays where it is, or the window
        // would pass back and forth between the two screens.
        QRect restored(now.topLeft(), size);
        const QScreen* screen = static_cast<QWindow*>(parent())->screen();
        if (screen != nullptr && !screen->geometry().contains(restored.center())) {
            restored.moveCenter(now.center());
        }
        widget_->setGeometry(restored);
    }

    QPointer<QWidget> widget_;
    qreal ratio_;
    QTimer* settle_;
    // The size in its own pixels to be put back.
    std::optional<QSize> own_;
};

} // namespace

TSizesAcrossScreens::TSizesAcrossScreens(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

TSizesAcrossScreens::~TSizesAcrossScreens() {
    qApp->removeEventFilter(this);
}

bool TSizesAcrossScreens::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    QWindow* window = widget != nullptr && widget->isWindow() ? widget->windowHandle() : nullptr;
    if (window != nullptr && window->findChild<QObject*>(QString::fromLatin1(kWatcherName),
                                                         Qt::FindDirectChildrenOnly) == nullptr) {
        new TScaleWatcher(*widget, *window);
    }
    return false;
}
