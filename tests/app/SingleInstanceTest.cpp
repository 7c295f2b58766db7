#include "app/SingleInstance.h"

#include "app/HandOver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using TStart = TSingleInstance::TStart;
using THandOverResult = TSingleInstance::THandOverResult;

namespace {

class SingleInstance : public ::testing::Test {
protected:
    QString Name(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Runs `work` on another thread, as a second process would, while this thread serves
    // the first copy's events, after being busy for `busyMs` first.
    template <typename Work> auto FromAnotherCopy(Work work, unsigned long busyMs = 0) {
        decltype(work()) result{};
        QEventLoop loop;
        QThread* thread = QThread::create([&] { result = work(); });
        QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
        thread->start();
        QThread::msleep(busyMs);
        loop.exec();
        thread->wait();
        delete thread;
        return result;
    }

    // Sends raw bytes to the server and collects what comes back until it hangs up.
    QByteArray SendRaw(const QString& name, const QByteArray& bytes) {
        QLocalSocket socket;
        QByteArray answer;
        QEventLoop loop;
        QObject::connect(&socket, &QLocalSocket::readyRead, [&] { answer += socket.readAll(); });
        QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        socket.connectToServer(name);
        socket.write(bytes);
        loop.exec();
        return answer;
    }

    QTemporaryDir folder_;
};

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TEST_F(SingleInstance, ASecondStartHandsOverToTheFirstEvenWhenItIsBusy) {
    // A first copy busy for seconds is waited for: a second window beside it would overwrite
    // its history at the close.
    for (const unsigned long busyMs : {0UL, 4000UL}) {
        const QString name = Name(busyMs == 0 ? "calc" : "busy calc");
        TSingleInstance first;
        int handOvers = 0;
        first.OnHandOver = [&] { ++handOvers; };
        ASSERT_EQ(first.StartAs(name), TStart::FirstCopy);

        const TStart second =
            FromAnotherCopy([&] { return TSingleInstance().StartAs(name); }, busyMs);
        EXPECT_EQ(second, TStart::HandedOver) << busyMs;
        QCoreApplication::processEvents();
        EXPECT_EQ(handOvers, 1) << busyMs;
    }
}

TEST_F(SingleInstance, ANameLeftByAKilledCopyIsTakenOver) {
    const QString name = Name("calc");
    // A socket file nobody listens on, as a killed copy leaves it behind.
    const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(handle);
    ASSERT_TRUE(QFile::exists(name));

    TSingleInstance next;
    EXPECT_EQ(next.StartAs(name), TStart::FirstCopy);
    const THandOverResult result =
        FromAnotherCopy([&] { return TSingleInstance::SendHandOver(name, "x"); });
    EXPECT_EQ(result, THandOverResult::Confirmed);
}

TEST_F(SingleInstance, AForeignListenerIsLeftAlone) {
    const QString name = Name("calc");
    QLocalServer foreign;
    ASSERT_TRUE(foreign.listen(name));
    QObject::connect(&foreign, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = foreign.nextPendingConnection();
        socket->write("NOPE");
        socket->disconnectFromServer();
    });

    const TStart start = FromAnotherCopy([&] { return TSingleInstance().StartAs(name); });
    EXPECT_EQ(start, TStart::Unguarded);
    EXPECT_TRUE(foreign.isListening());
    EXPECT_TRUE(QFile::exists(name));
}

TEST_F(SingleInstance, OnlyAValidHandOverIsAnswered) {
    const QString name = Name("calc");
    TSingleInstance first;
    int handOvers = 0;
    first.OnHandOver = [&] { ++handOvers; };
    ASSERT_EQ(first.StartAs(name), TStart::FirstCopy);

    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray answer;
        int handOvers;
    } cases[] = {
        {"garbage", "GET / HTTP/1.1\r\n\r\n", "", 0},
        {"wrong tag", Bytes(EncodeHandOver("zc")).replace(0, 1, "\x30"), "", 0},
        {"announces 4 GiB", Bytes(EncodeHandOver("")).replace(4, 4, "\xFF\xFF\xFF\xFF"), "", 0},
        {"silent after the header", Bytes(EncodeHandOver("zc")).left(8), "", 0},
        {"valid", Bytes(EncodeHandOver("zc")), Bytes(EncodeHandOverReply()), 1},
    };
    for (const auto& c : cases) {
        handOvers = 0;
        EXPECT_EQ(SendRaw(name, c.bytes), c.answer) << c.name;
        QCoreApplication::processEvents();
        EXPECT_EQ(handOvers, c.handOvers) << c.name;
    }
}

TEST(SingleInstanceName, DependsOnTheProgramPathAndTheDisplayAndLivesInTheRuntimeFolder) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString a = TSingleInstance::ServerName("/opt/zc/zephcalc", ":1");
    EXPECT_TRUE(a.startsWith(runtime + "/zephcalc-")) << a.toStdString();
    EXPECT_EQ(a, TSingleInstance::ServerName("/opt/zc/zephcalc", ":1"));
    EXPECT_EQ(a, TSingleInstance::ServerName("/opt/zc/zephcalc", ":1.0"));
    EXPECT_NE(a, TSingleInstance::ServerName("/home/u/zephcalc", ":1"));
    EXPECT_NE(a, TSingleInstance::ServerName("/opt/zc/zephcalc", ":2"));
}
