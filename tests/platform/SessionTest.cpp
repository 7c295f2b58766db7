// What the copies of the program that one user runs share, on every platform: the runtime
// folder, the instance lock and the channel between two copies; and the requests to end a
// copy from outside its windows.

#include "PlantedFiles.h"
#include "TempFolder.h"
#include "platform/PlatformChannel.h"
#include "platform/PlatformEndRequests.h"
#include "platform/PlatformRuntime.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using TTry = platform::TInstanceLock::TTry;
using TRead = platform::TChannel::TRead;

// Reads from `channel` until `wanted` bytes came, it ended or five seconds passed.
std::string Receive(platform::TChannel& channel, std::size_t wanted) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    std::string got;
    while (got.size() < wanted) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (!platform::WaitReady(channel.Waitable(), left) ||
            channel.ReadAvailable(got, wanted - got.size()) == TRead::Ended) {
            break;
        }
    }
    return got;
}

// The folder the platform makes for the program in the temporary folder `base`, set up as the
// place where it makes it.
struct TRuntimePlace {
    TEnvironmentValue session{"XDG_RUNTIME_DIR", ""};
#ifdef _WIN32
    TEnvironmentValue local;
    fs::path named;

    explicit TRuntimePlace(const fs::path& base)
        : local("LOCALAPPDATA", base.string()), named(base / "ZephCalc") {}
#else
    TEnvironmentValue temp;
    fs::path named;

    explicit TRuntimePlace(const fs::path& base)
        : temp("TMPDIR", base.string()),
          named(base / ("runtime-" + std::string(getpwuid(geteuid())->pw_name))) {}
#endif
};

} // namespace

TEST(PlatformRuntimeFolder, IsMadeForTheUserAndRefusesALinkUnderItsName) {
    const struct {
        const char* name;
        bool plantLink; // a link to another folder under the name
        bool own;       // the platform's own folder is taken, else the fallback
    } cases[] = {
        {"made when missing", false, true},
        {"a link under the name", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TTempFolder base;
        const TTempFolder victim;
        const TTempFolder fallback;
        const TRuntimePlace place(base.Path());
        // Where links need rights the user lacks, nobody else can plant one either.
        if (c.plantLink && !MakeLink(victim.Path(), place.named)) {
            continue;
        }

        const std::string folder =
            platform::RuntimeFolder("ZephCalc", [&] { return fallback.Folder(); });

        EXPECT_EQ(fs::path(folder), c.own ? place.named : fallback.Path());
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_TRUE(fs::is_empty(victim.Path()));
#ifdef __unix__
        struct stat status {};
        ASSERT_EQ(lstat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
#endif
    }
}

TEST(InstanceLock, IsHeldByOneLockAtATimeUntilItsHolderEnds) {
    const TTempFolder folder;
    const std::string path = (folder.Path() / "calc.lock").string();
    auto first = std::make_unique<platform::TInstanceLock>(path);
    platform::TInstanceLock second(path);
    ASSERT_TRUE(first->IsOpen());
    ASSERT_TRUE(second.IsOpen());

    EXPECT_EQ(first->TryTake(), TTry::Taken);
    EXPECT_EQ(second.TryTake(), TTry::HeldElsewhere);
    EXPECT_EQ(second.TryTake(), TTry::HeldElsewhere);
    first.reset();
    EXPECT_EQ(second.TryTake(), TTry::Taken);
}

TEST(InstanceLock, NeverOpensALinkUnderItsName) {
    const TTempFolder folder;
    const fs::path target = folder.Path() / "elsewhere";
    folder.Write("elsewhere", "");
    const fs::path name = folder.Path() / "calc.lock";
    if (!MakeLink(target, name)) {
        GTEST_SKIP() << "links need rights this user lacks";
    }

    EXPECT_FALSE(platform::TInstanceLock(name.string()).IsOpen());
}

TEST(Channel, CarriesAMessageAndItsAnswerBetweenTwoCopies) {
    const TTempFolder folder;
    const std::string name = (folder.Path() / "zephcalc-channel").string();
    platform::TChannel unused;
    EXPECT_EQ(platform::Connect(name, std::chrono::steady_clock::now() + 1s, unused),
              platform::TConnectResult::NoListener);

    platform::TChannelServer server;
    ASSERT_TRUE(server.Listen(name));
    ASSERT_TRUE(server.IsListening());
    // Nobody has come yet.
    EXPECT_FALSE(server.Accept().IsOpen());

    platform::TConnectResult connected = platform::TConnectResult::Refused;
    std::string answer;
    std::thread later([&] {
        platform::TChannel channel;
        connected = platform::Connect(name, std::chrono::steady_clock::now() + 5s, channel);
        if (connected == platform::TConnectResult::Connected && channel.SendAll("hallo")) {
            answer = Receive(channel, 2);
        }
    });
    platform::TChannel peer;
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         !peer.IsOpen() && std::chrono::steady_clock::now() < deadline;) {
        platform::WaitReady(server.Waitable(), 100ms);
        peer = server.Accept();
    }
    ASSERT_TRUE(peer.IsOpen());
    EXPECT_EQ(Receive(peer, 5), "hallo");
    EXPECT_TRUE(peer.SendAll("ok"));
    later.join();
    EXPECT_EQ(connected, platform::TConnectResult::Connected);
    EXPECT_EQ(answer, "ok");
    // The other copy has hung up.
    std::string after;
    EXPECT_EQ(Receive(peer, 1), "");
    EXPECT_EQ(peer.ReadAvailable(after, 1), TRead::Ended);

    peer = {};
    server.Close();
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(platform::Connect(name, std::chrono::steady_clock::now() + 1s, unused),
              platform::TConnectResult::NoListener);
}

TEST(EndRequests, AreKeptForTheEventLoopInsteadOfEndingTheProgram) {
    platform::TEndRequests requests;
    ASSERT_TRUE(requests.IsWatching());
    EXPECT_FALSE(platform::WaitReady(requests.Waitable(), 1ms));
#ifdef _WIN32
    // Only a program with a console gets the console's events.
    if (!GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, 0)) {
        GTEST_SKIP() << "no console to send Ctrl+Break in";
    }
    const std::vector<int> expected = {CTRL_BREAK_EVENT};
#else
    // Unwatched, either signal would end the test program.
    std::raise(SIGTERM);
    std::raise(SIGHUP);
    const std::vector<int> expected = {SIGTERM, SIGHUP};
#endif
    EXPECT_TRUE(platform::WaitReady(requests.Waitable(), 5s));
    EXPECT_EQ(requests.TakeRequests(), expected);
    EXPECT_TRUE(requests.TakeRequests().empty());
}
