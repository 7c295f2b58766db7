#include "app/SingleInstance.h"

#include "app/HandOver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using TStart = TSingleInstance::TStart;
using THandOverResult = TSingleInstance::THandOverResult;

namespace {

// A Unix-domain socket bound to `path`; -1 when that fails.
int BoundSocket(const std::string& path) {
    const int handle = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(handle);
        return -1;
    }
    return handle;
}

// `bytes` with the bytes from `at` on overwritten by `patch`.
std::string Patched(std::string bytes, std::size_t at, std::string_view patch) {
    std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

class SingleInstance : public ::testing::Test {
protected:
    std::string Name(const char* name) const {
        return folder_.filePath(QString::fromLatin1(name)).toStdString();
    }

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

    // Sends raw bytes to the server from another copy and collects what comes back until it
    // hangs up.
    std::string SendRaw(const std::string& name, const std::string& bytes) {
        return FromAnotherCopy([&] {
            const int handle = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
            const timeval timeout{5, 0};
            setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            std::string answer;
            if (connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(bytes.size())) {
                char chunk[64];
                for (ssize_t count; (count = recv(handle, chunk, sizeof chunk, 0)) > 0;) {
                    answer.append(chunk, static_cast<std::size_t>(count));
                }
            }
            close(handle);
            return answer;
        });
    }

    QTemporaryDir folder_;
};

} // namespace

TEST_F(SingleInstance, ASecondStartHandsOverToTheFirstEvenWhenItIsBusy) {
    // A first copy busy for seconds is waited for: a second window beside it would overwrite
    // its history at the close.
    for (const unsigned long busyMs : {0UL, 4000UL}) {
        const std::string name = Name(busyMs == 0 ? "calc" : "busy calc");
        TSingleInstance first;
        ASSERT_EQ(first.StartAs(name, "zephcalc"), TStart::FirstCopy);
        int handOvers = 0;
        first.Serve([&] { ++handOvers; });

        const TStart second =
            FromAnotherCopy([&] { return TSingleInstance().StartAs(name, "zephcalc"); }, busyMs);
        EXPECT_EQ(second, TStart::HandedOver) << busyMs;
        QCoreApplication::processEvents();
        EXPECT_EQ(handOvers, 1) << busyMs;
    }
}

TEST_F(SingleInstance, AFirstCopyThatNeverAnswersIsLeftAloneAfterTheWait) {
    // A first copy whose event loop does not run (stopped, hanging) holds the name and lets
    // the connection in, but never answers.
    const std::string name = Name("calc");
    TSingleInstance first;
    ASSERT_EQ(first.StartAs(name, "zephcalc"), TStart::FirstCopy);
    const struct {
        const char* name;
        std::function<THandOverResult()> attempt;
        THandOverResult result;
    } silentCopyCases[] = {
        {"one attempt, its deadline already past",
         [&] { return TSingleInstance::SendHandOver(name, "x", std::chrono::steady_clock::now()); },
         THandOverResult::TooLate},
        {"one attempt with time to wait",
         [&] {
             return TSingleInstance::SendHandOver(
                 name, "x", std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
         },
         THandOverResult::TooLate},
    };
    for (const auto& c : silentCopyCases) {
        EXPECT_EQ(c.attempt(), c.result) << c.name;
    }
    TSingleInstance late(std::chrono::milliseconds(200));
    EXPECT_EQ(late.StartAs(name, "zephcalc"), TStart::Unanswered);
    // The start that gave up neither listens nor holds the lock: the name stays the first
    // copy's, and once that copy answers again, the next start hands over to it. The starts
    // that gave up are not answered late: they opened a window of their own, which the first
    // copy must not jump in front of.
    late.Serve([] { ADD_FAILURE() << "a start that gave up serves hand-overs"; });
    int handOvers = 0;
    first.Serve([&] { ++handOvers; });
    const TStart next =
        FromAnotherCopy([&] { return TSingleInstance().StartAs(name, "zephcalc"); });
    EXPECT_EQ(next, TStart::HandedOver);
    QCoreApplication::processEvents();
    EXPECT_EQ(handOvers, 1);
}

TEST_F(SingleInstance, TheNameIsTheUsersAloneAndGoesWithTheFirstCopy) {
    const std::string name = Name("calc");
    // Even when the process lets everyone in, the socket keeps others out.
    const mode_t oldMask = umask(0);
    {
        TSingleInstance first;
        ASSERT_EQ(first.StartAs(name, "zephcalc"), TStart::FirstCopy);
        umask(oldMask);
        struct stat status {};
        ASSERT_EQ(stat(name.c_str(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
    umask(oldMask);
    EXPECT_FALSE(std::filesystem::exists(name));
    // The name is free again: the next copy becomes the first.
    EXPECT_EQ(TSingleInstance().StartAs(name, "zephcalc"), TStart::FirstCopy);
}

TEST_F(SingleInstance, ANameLeftByAKilledCopyIsTakenOver) {
    const std::string name = Name("calc");
    // A socket file nobody listens on, as a killed copy leaves it behind.
    const int handle = BoundSocket(name);
    ASSERT_GE(handle, 0);
    close(handle);
    ASSERT_TRUE(std::filesystem::exists(name));

    TSingleInstance next;
    EXPECT_EQ(next.StartAs(name, "zephcalc"), TStart::FirstCopy);
    next.Serve(nullptr);
    const THandOverResult result = FromAnotherCopy([&] {
        return TSingleInstance::SendHandOver(
            name, "x", std::chrono::steady_clock::now() + TSingleInstance::kHandOverWait);
    });
    EXPECT_EQ(result, THandOverResult::Confirmed);
}

TEST_F(SingleInstance, AForeignListenerIsLeftAlone) {
    const std::string name = Name("calc");
    const int foreign = BoundSocket(name);
    ASSERT_GE(foreign, 0);
    ASSERT_EQ(listen(foreign, 4), 0);
    std::thread answering([foreign] {
        const int peer = accept(foreign, nullptr, nullptr);
        send(peer, "NOPE", 4, MSG_NOSIGNAL);
        close(peer);
    });

    EXPECT_EQ(TSingleInstance().StartAs(name, "zephcalc"), TStart::Unguarded);
    answering.join();
    EXPECT_TRUE(std::filesystem::exists(name));
    close(foreign);
}

TEST_F(SingleInstance, OnlyAValidHandOverIsAnswered) {
    const std::string name = Name("calc");
    TSingleInstance first;
    ASSERT_EQ(first.StartAs(name, "zephcalc"), TStart::FirstCopy);
    int handOvers = 0;
    first.Serve([&] { ++handOvers; });

    const struct {
        const char* name;
        std::string bytes;
        std::string answer;
        int handOvers;
    } cases[] = {
        {"garbage", "GET / HTTP/1.1\r\n\r\n", "", 0},
        {"wrong tag", Patched(EncodeHandOver("zc"), 0, "\x30"), "", 0},
        {"announces 4 GiB", Patched(EncodeHandOver(""), 4, "\xFF\xFF\xFF\xFF"), "", 0},
        {"silent after the header", EncodeHandOver("zc").substr(0, 8), "", 0},
        {"valid", EncodeHandOver("zc"), EncodeHandOverReply(), 1},
    };
    for (const auto& c : cases) {
        handOvers = 0;
        EXPECT_EQ(SendRaw(name, c.bytes), c.answer) << c.name;
        QCoreApplication::processEvents();
        EXPECT_EQ(handOvers, c.handOvers) << c.name;
    }
}

TEST(SingleInstanceName, DependsOnTheProgramPathAndTheDisplayAndLivesInTheRuntimeFolder) {
    // The folder Qt's programs use as the runtime folder, with the mode it must have.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const std::string a = TSingleInstance::ServerName("/opt/zc/zephcalc", ":1");
    EXPECT_EQ(a.rfind(runtime.toStdString() + "/zephcalc-", 0), 0u) << a;
    struct stat status {};
    ASSERT_EQ(stat(runtime.toLocal8Bit().constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    EXPECT_EQ(a, TSingleInstance::ServerName("/opt/zc/zephcalc", ":1"));
    EXPECT_EQ(a, TSingleInstance::ServerName("/opt/zc/zephcalc", ":1.0"));
    EXPECT_NE(a, TSingleInstance::ServerName("/home/u/zephcalc", ":1"));
    EXPECT_NE(a, TSingleInstance::ServerName("/opt/zc/zephcalc", ":2"));
}
