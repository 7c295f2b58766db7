#pragma once
// The event loop's side of what the platform layer gives to wait for: calls `onReady` on the
// GUI thread whenever the waitable is ready.

#include "platform/PlatformWaitable.h"

#include <QObject>
#include <functional>
#include <memory>

class TReadyNotifier : public QObject {
public:
    TReadyNotifier(platform::TWaitable waitable, std::function<void()> onReady,
                   QObject* parent = nullptr);
    ~TReadyNotifier() override;

    void SetEnabled(bool enabled);

private:
    std::unique_ptr<QObject> notifier_;
};
