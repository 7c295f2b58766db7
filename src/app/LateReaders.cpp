#include "LateReaders.h"

#include "FirstFrame.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QWidget>
#include <QtGui/private/dbusconnection_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>

namespace {

const QString kBusService = QStringLiteral("org.a11y.Bus");
const QString kBusPath = QStringLiteral("/org/a11y/bus");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// The bridge keeps its link to the bus in a private member. An explicit instantiation may
// name it (access is not checked there); the compiler still checks its type against Qt's
// header.
template <typename Tag, typename Tag::Type Member> struct TExposed {
    friend typename Tag::Type MemberOf(Tag) { return Member; }
};
struct TBridgeLink {
    using Type = DBusConnection* QSpiAccessibleBridge::*;
    friend Type MemberOf(TBridgeLink);
};
template struct TExposed<TBridgeLink, &QSpiAccessibleBridge::dbusConnection>;

// Lets Qt's bridge in once a reader is about.
void LetTheBridgeIn() {
    if (QAccessible::isActive()) {
        return;
    }
    // Other platforms (offscreen, say) have an accessibility object that is no such bridge.
    const QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    auto* bridge = platform != nullptr
                       ? dynamic_cast<QSpiAccessibleBridge*>(platform->accessibility())
                       : nullptr;
    DBusConnection* link = bridge != nullptr ? bridge->*MemberOf(TBridgeLink{}) : nullptr;
    if (link == nullptr) {
        return;
    }
    if (link->isEnabled() && bridge->dBusConnection().isConnected()) {
        // The screen named the bus at the start, and Qt connected to it, but told its bridge
        // before the bridge listened.
        bridge->enabledChanged(true);
    } else {
        // As when the bus appears: the link reads the status again, asks for the bus's
        // address, connects and lets the bridge announce the program.
        QMetaObject::invokeMethod(link, "serviceRegistered", Qt::QueuedConnection);
    }
}

bool TurnsOn(const QVariantMap& changed) {
    return changed.value(QStringLiteral("IsEnabled")).toBool() ||
           changed.value(QStringLiteral("ScreenReaderEnabled")).toBool();
}

// Follows the status for the rest of the run.
class TReaderWatch final : public QObject {
    Q_OBJECT

public:
    explicit TReaderWatch(QObject* parent) : QObject(parent) { Start(); }

private slots:
    void StatusChanged(const QString& interface, const QVariantMap& changed,
                       const QStringList& /*invalidated*/) {
        if (interface == kStatus && TurnsOn(changed)) {
            LetTheBridgeIn();
        }
    }

private:
    void Start() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            return;
        }
        bus.connect(kBusService, kBusPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(StatusChanged(QString, QVariantMap, QStringList)));
        // A reader that came between the bridge's start and now. The bus is not started for
        // this question: without it, there is no reader.
        QDBusMessage question = QDBusMessage::createMethodCall(kBusService, kBusPath, kProperties,
                                                               QStringLiteral("GetAll"));
        question << kStatus;
        question.setAutoStartService(false);
        auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(question), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [answer] {
            const QDBusPendingReply<QVariantMap> status = *answer;
            if (status.isValid() && TurnsOn(status.value())) {
                LetTheBridgeIn();
            }
            answer->deleteLater();
        });
    }
};

} // namespace

void WatchForLateReaders(QWidget& window) {
    AfterFirstFrame(window, [&window] { new TReaderWatch(&window); });
}

#include "LateReaders.moc"
