/*
 * Turns the platform's waitable into Qt's notifier for this build, a Windows event handle or a
 * read-ready descriptor elsewhere, and runs the callback on each activation.
 */
#include "ReadyNotifier.h"

#ifdef _WIN32
#include <QWinEventNotifier>
#include <windows.h>
using TNotifier = QWinEventNotifier;
#else
#include <QSocketNotifier>
using TNotifier = QSocketNotifier;
#endif

namespace {

// The member is stored as a QObject, but the constructor only ever puts a TNotifier there.
TNotifier* Notifier(const std::unique_ptr<QObject>& notifier) {
    return static_cast<TNotifier*>(notifier.get());
}

} // namespace

TReadyNotifier::TReadyNotifier(platform::TWaitable waitable, std::function<void()> onReady,
                               QObject* parent)
    : QObject(parent) {
#ifdef _WIN32
    auto* notifier = new QWinEventNotifier(reinterpret_cast<HANDLE>(waitable.Value));
#else
    auto* notifier = new QSocketNotifier(waitable.Value, QSocketNotifier::Read);
#endif
    notifier_.reset(notifier);
    connect(notifier, &TNotifier::activated, this, [onReady = std::move(onReady)] { onReady(); });
}

TReadyNotifier::~TReadyNotifier() = default;

void TReadyNotifier::SetEnabled(bool enabled) {
    Notifier(notifier_)->setEnabled(enabled);
}
