#include "SingleInstance.h"

#include "HandOver.h"
#include "storage/StartSwitch.h"
#include "storage/StorageFiles.h"
#include "storage/StorageFolders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kLockWaitMs = 100;
constexpr int kPeerTimeoutMs = 2000;

// Only the same user may talk to a copy. The runtime folder already keeps others out; the
// check on the socket itself also covers a folder with the wrong permissions.
bool PeerIsThisUser(qintptr descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) ==
               0 &&
           credentials.uid == getuid();
}

bool SwitchIsOn() {
    const std::string folder = GetStorageFolder(sfSettings);
    try {
        return SingleInstanceWanted(ReadStartSwitch(folder));
    } catch (const EStorageError& error) {
        // An unreadable switch must not keep the program from starting: use the default.
        qWarning("%s", error.what());
        return SingleInstanceWanted(std::nullopt);
    }
}

QByteArray CommandLine() {
    return QCoreApplication::arguments().join(QLatin1Char(' ')).toLocal8Bit();
}

std::string_view View(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

TSingleInstance::TSingleInstance(QObject* parent) : QObject(parent) {
    connect(&server_, &QLocalServer::newConnection, this, &TSingleInstance::AcceptConnection);
}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::ServerName(const QString& programPath, const QByteArray& display) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(programPath.toUtf8());
    hash.addData(QByteArray::number(static_cast<qulonglong>(getuid())));
    const std::string shown = DisplayIdentity(
        std::string_view(display.constData(), static_cast<std::size_t>(display.size())));
    hash.addData(QByteArray::fromStdString(shown));
    return runtime + QStringLiteral("/zephcalc-") +
           QString::fromLatin1(hash.result().toHex().left(16));
}

TSingleInstance::TStart TSingleInstance::Start() {
    if (!SwitchIsOn()) {
        return TStart::Unguarded;
    }
    // One copy per display: a start on another display of the same user opens its own window.
    const QByteArray display =
        qEnvironmentVariableIsSet("DISPLAY") ? qgetenv("DISPLAY") : qgetenv("WAYLAND_DISPLAY");
    const QString name = ServerName(QCoreApplication::applicationFilePath(), display);
    return name.isEmpty() ? TStart::Unguarded : StartAs(name);
}

TSingleInstance::TStart TSingleInstance::StartAs(const QString& serverName) {
    const QByteArray commandLine = CommandLine();
    lock_ = std::make_unique<QLockFile>(serverName + QStringLiteral(".lock"));
    // The first copy holds the lock for its whole run: only a dead holder makes it stale.
    lock_->setStaleLockTime(0);
    // A copy that is alive but busy (or stopped) is waited for: a second window beside it
    // would overwrite its history at the close.
    for (;;) {
        switch (SendHandOver(serverName, commandLine)) {
        case THandOverResult::Confirmed:
            lock_.reset();
            return TStart::HandedOver;
        case THandOverResult::Declined:
            lock_.reset();
            return TStart::Unguarded;
        case THandOverResult::NoAnswer:
            break;
        }
        // Nobody answers. Whoever holds the lock owns the name; without it, another copy is
        // just starting, and the next round finds it listening.
        if (lock_->tryLock(kLockWaitMs)) {
            if (Listen(serverName)) {
                return TStart::FirstCopy;
            }
            break;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            break;
        }
    }
    lock_.reset();
    return TStart::Unguarded;
}

bool TSingleInstance::Listen(const QString& serverName) {
    // Holding the lock, a socket file under the name can only be the leftover of a copy that
    // was killed.
    QLocalServer::removeServer(serverName);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    return server_.listen(serverName);
}

TSingleInstance::THandOverResult TSingleInstance::SendHandOver(const QString& serverName,
                                                               const QByteArray& commandLine) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        const auto error = socket.error();
        return error == QLocalSocket::ServerNotFoundError ||
                       error == QLocalSocket::ConnectionRefusedError
                   ? THandOverResult::NoAnswer
                   : THandOverResult::Declined;
    }
    if (!PeerIsThisUser(socket.socketDescriptor())) {
        return THandOverResult::Declined;
    }
    const std::string message = EncodeHandOver(View(commandLine));
    socket.write(message.data(), static_cast<qint64>(message.size()));
    // The copy answers once its event loop runs again; it may be busy for a while. The wait
    // ends with the answer, or when the copy goes away and closes the connection.
    QByteArray reply;
    while (reply.size() < 4 && socket.waitForReadyRead(-1)) {
        reply += socket.read(4 - reply.size());
    }
    if (reply.isEmpty() && socket.state() != QLocalSocket::ConnectedState) {
        return THandOverResult::NoAnswer;
    }
    return IsHandOverReply(View(reply)) ? THandOverResult::Confirmed : THandOverResult::Declined;
}

void TSingleInstance::AcceptConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        // A peer that stays silent or sends too little is dropped after a while.
        QTimer::singleShot(kPeerTimeoutMs, socket, [socket] { socket->abort(); });
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            *received += socket->readAll();
            std::string commandLine;
            switch (ParseHandOver(View(*received), commandLine)) {
            case THandOverParse::NeedMore:
                return;
            case THandOverParse::Invalid:
                socket->abort();
                return;
            case THandOverParse::Valid: {
                const std::string reply = EncodeHandOverReply();
                socket->write(reply.data(), static_cast<qint64>(reply.size()));
                socket->disconnectFromServer();
                if (OnHandOver) {
                    OnHandOver();
                }
                return;
            }
            }
        });
    }
}
