#include "windows/common/SizesAcrossScreens.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <utility>

namespace {

const char* const kWatcherName = "zcScaleWatcher";

// Follows one shown window's screen. It lives as long as the window's native side: a window
// that is made anew gets a new one at its next show.
class TScaleWatcher : public QObject {
public:
    TScaleWatcher(QWidget& widget, QWindow& window)
        : QObject(&window), widget_(&widget), ratio_(window.devicePixelRatio()) {
        setObjectName(QString::fromLatin1(kWatcherName));
        connect(&window, &QWindow::screenChanged, this,
                [this, &window] { ScreenChanged(window.devicePixelRatio()); });
    }

private:
    void ScreenChanged(qreal ratio) {
        const qreal before = std::exchange(ratio_, ratio);
        if (ratio == before || !widget_) {
            return;
        }
        // Qt tells of the new screen first and hands the window its size in the new scale
        // right after, within the same event: the size now is still the one in its own
        // pixels.
        const QSize size = widget_->size();
        QTimer::singleShot(0, this, [this, size, kept = before / ratio] { Restore(size, kept); });
    }

    // Puts the window back to `size` once Qt has made it `kept` times that.
    void Restore(QSize size, qreal kept) {
        if (!widget_) {
            return;
        }
        const QRect now = widget_->geometry();
        // Only Qt's keeping of the device pixels is undone; a window whose size was set in the
        // meantime, or that the program itself moved (Qt then keeps the size in its own
        // pixels), stays as it is.
        const auto keptFrom = [kept](int was, int is) { return std::abs(is - was * kept) <= 1.0; };
        if (now.size() == size || !keptFrom(size.width(), now.width()) ||
            !keptFrom(size.height(), now.height())) {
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
