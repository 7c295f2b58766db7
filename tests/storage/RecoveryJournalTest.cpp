/*
 * Checks the recovery journal and its recovery. TRecoveryJournal appends each calculation line
 * with CR LF to a file in the journals folder, named by the start moment and the process id. An
 * orderly close removes that file. RecoverAbandonedJournals turns every journal left by a run that
 * is not running into a session log in the lists folder, newest line first with a closing empty
 * line. It then removes the journal, and it leaves alone pipes, links and files of other users.
 * The crash test runs each retire step in a child process. RetireMomentHook ends the child at a
 * chosen moment, and the test then checks that exactly one log holds every line.
 */
#include "storage/RecoveryJournal.h"

#include "ChildProcess.h"
#include "PlantedFiles.h"
#include "TempFolder.h"
#include "platform/PlatformSystem.h"
#include "storage/StorageFiles.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<AnsiString>;

// kStart gives the journal's and the recovered log's name, 2026-12-16__08-00-05. kClose gives the
// name of a log saved at the close.
const TLocalDateTime kStart{2026, 12, 16, 8, 0, 5};
const TLocalDateTime kClose{2026, 12, 16, 17, 30, 0};

// The exit code of a crash test's child that ended at its moment.
constexpr int kEndedAtTheMoment = 86;

// The moment at which the child of a crash test ends, as a kill would end it.
TRetireMoment crashAt = TRetireMoment::LogWritten;

// The hook a crash child installs. It ends the process with kEndedAtTheMoment when the retire step
// reaches the moment in crashAt, so the parent can tell a crash at that moment from any other end.
void CrashAtTheMoment(TRetireMoment moment) {
    if (moment == crashAt) {
        testsupport::EndAbruptly(kEndedAtTheMoment);
    }
}

// Journals lie in the temp folder's root and session logs in its "lists" subfolder. Both paths end
// in '/', so a name can be appended directly.
class RecoveryJournal : public ::testing::Test {
protected:
    RecoveryJournal() { fs::create_directory(temp_.Path() / "lists"); }

    std::string Journals() const { return temp_.Folder(); }
    std::string Lists() const { return temp_.Folder() + "lists/"; }

    // The journal files of the folder, by name.
    std::vector<std::string> JournalNames() const {
        // Leaves only names with the journal extension, so the lists subfolder and other files
        // drop out.
        std::vector<std::string> names = temp_.Names();
        std::erase_if(names,
                      [](const std::string& name) { return !name.ends_with(kRecoveryExtension); });
        return names;
    }

    // The session logs, by name, with their content.
    std::vector<std::pair<std::string, std::string>> Logs() const {
        // Sorted, so a comparison does not depend on the order in which the directory lists its
        // files.
        std::vector<std::pair<std::string, std::string>> logs;
        for (const auto& entry : fs::directory_iterator(Lists())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".txt")) {
                logs.emplace_back(name, temp_.Read("lists/" + name));
            }
        }
        std::sort(logs.begin(), logs.end());
        return logs;
    }

    TTempFolder temp_;
};

} // namespace

// The process id in the name keeps the journals of copies started in the same second apart. Flush
// returning true means the lines were written. On Unix only the owner may read and write the file.
TEST_F(RecoveryJournal, LinesReachTheDiskInOrderInAPrivateFile) {
    TRecoveryJournal journal(Journals(), kStart);
    EXPECT_EQ(journal.Path(), Journals() + "2026-12-16__08-00-05_" +
                                  std::to_string(platform::ProcessId()) + ".recovery");
    journal.Append("1+1 = 2 [ohne Nachkommastelle]");
    journal.Append("2\xD7"
                   "3 = 6");
    ASSERT_TRUE(journal.Flush());
    EXPECT_EQ(temp_.Read(fs::path(journal.Path()).filename().string()),
              "1+1 = 2 [ohne Nachkommastelle]\r\n2\xD7"
              "3 = 6\r\n");
#ifdef __unix__
    EXPECT_EQ(fs::status(journal.Path()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
#endif
}

// Discard removes the file, and an Append after it does not bring the file back.
TEST_F(RecoveryJournal, AnOrderlyCloseRemovesItAndRecoversNothing) {
    {
        TRecoveryJournal journal(Journals(), kStart);
        journal.Append("1+1 = 2");
        journal.Discard();
        journal.Append("after the close");
        EXPECT_FALSE(fs::exists(journal.Path()));
    }
    EXPECT_EQ(temp_.Names(), std::vector<std::string>{"lists"});
    EXPECT_TRUE(RecoverAbandonedJournals(Journals(), Lists()).empty());
    EXPECT_TRUE(fs::is_empty(Lists()));
}

// Recovery names the log by the journal's start stamp and writes the lines newest first, as the
// log window shows them. The second recovery finds nothing, since the journal is gone.
TEST_F(RecoveryJournal, AnAbandonedJournalBecomesItsRunsSessionLog) {
    std::string path;
    {
        // Ended without an orderly close: the file stays, as after a crash.
        TRecoveryJournal journal(Journals(), kStart);
        journal.Append("1+1 = 2 [ohne Nachkommastelle]");
        journal.Append("2+2 = 4 [ohne Nachkommastelle]");
        path = journal.Path();
    }
    const std::vector<TRecoveredJournal> recovered = RecoverAbandonedJournals(Journals(), Lists());
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].JournalPath, path);
    EXPECT_EQ(recovered[0].SessionLogPath, Lists() + "2026-12-16__08-00-05.txt");
    EXPECT_EQ(recovered[0].Error, "");
    EXPECT_EQ(temp_.Read("lists/2026-12-16__08-00-05.txt"),
              "2+2 = 4 [ohne Nachkommastelle]\r\n1+1 = 2 [ohne Nachkommastelle]\r\n\r\n");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(RecoverAbandonedJournals(Journals(), Lists()).empty());
}

// The journal named by this process's id belongs to a running copy and is skipped. The abandoned
// _1 journal's log finds the plain name taken and gets _2.
TEST_F(RecoveryJournal, ARunningCopysJournalIsLeftAlone) {
    TRecoveryJournal running(Journals(), kStart);
    running.Append("1+1 = 2");
    ASSERT_TRUE(running.Flush());
    // Another start's journal beside it, abandoned, of the same second.
    temp_.Write("2026-12-16__08-00-05_1.recovery", "3+3 = 6\r\n");
    // And the run's own log is there already: the recovered one gets a number.
    temp_.Write("lists/2026-12-16__08-00-05.txt", "older\r\n");

    const std::vector<TRecoveredJournal> recovered = RecoverAbandonedJournals(Journals(), Lists());
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].SessionLogPath, Lists() + "2026-12-16__08-00-05_2.txt");
    EXPECT_EQ(temp_.Read("lists/2026-12-16__08-00-05_2.txt"), "3+3 = 6\r\n\r\n");
    EXPECT_EQ(temp_.Read("lists/2026-12-16__08-00-05.txt"), "older\r\n");
    EXPECT_TRUE(fs::exists(running.Path()));
}

// When the save fails, the result holds an Error and no SessionLogPath, and the journal stays. The
// next recovery with a lists folder that exists saves it under the plain name.
TEST_F(RecoveryJournal, AFailedSaveKeepsTheJournalForTheNextStart) {
    temp_.Write("2026-12-16__08-00-05_1.recovery", "3+3 = 6\r\n");
    const std::vector<TRecoveredJournal> failed =
        RecoverAbandonedJournals(Journals(), Journals() + "no lists/");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].SessionLogPath, "");
    EXPECT_NE(failed[0].Error, "");
    EXPECT_TRUE(fs::exists(temp_.Path() / "2026-12-16__08-00-05_1.recovery"));

    EXPECT_EQ(RecoverAbandonedJournals(Journals(), Lists()).size(), 1u);
    EXPECT_EQ(temp_.Read("lists/2026-12-16__08-00-05.txt"), "3+3 = 6\r\n\r\n");
}

// Names with an extra suffix, names without a start stamp, and a dotted temporary name are not
// journals, so nothing is read or written.
TEST_F(RecoveryJournal, OnlyJournalNamesAreRecovered) {
    for (const char* name : {"2026-12-16__08-00-05_1.recovery.keep", "notes.recovery",
                             ".2026-12-16__08-00-05_1.recovery.0123456789abcdef.tmp"}) {
        temp_.Write(name, "1+1 = 2\r\n");
    }
    EXPECT_TRUE(RecoverAbandonedJournals(Journals(), Lists()).empty());
    EXPECT_TRUE(fs::is_empty(Lists()));
}

// Each of the three special journals is reported with the reason it was left, and none is read.
// Only the ordinary journal becomes a log.
TEST_F(RecoveryJournal, PipesLinksAndOtherUsersJournalsAreLeftWithoutWaiting) {
    const std::string own = "2026-12-16__08-00-05_1.recovery";
    temp_.Write(own, "1+1 = 2\r\n");
    const std::string pipe = "2026-12-16__08-00-05_2.recovery";
    if (!MakePipe(temp_.Path() / pipe)) {
        GTEST_SKIP() << "the file system has no named pipes (Windows)";
    }
    const std::string link = "2026-12-16__08-00-05_3.recovery";
    temp_.Write("elsewhere", "2+2 = 4\r\n");
    ASSERT_TRUE(MakeLink(temp_.Path() / "elsewhere", temp_.Path() / link));
    const std::string foreign = "2026-12-16__08-00-05_4.recovery";
    temp_.Write(foreign, "3+3 = 6\r\n");
    // Only root can hand a file to another user. After a successful hand-over, the file is made
    // readable to all, so that the owner is the only thing that sets it apart.
    const bool canGiveAway = GiveAway(temp_.Path() / foreign);
    if (canGiveAway) {
        fs::permissions(temp_.Path() / foreign, fs::perms::owner_read | fs::perms::owner_write |
                                                    fs::perms::group_read | fs::perms::others_read);
    }

    // Opening the pipe for reading would wait for a writer for ever.
    EndAfter(30);
    // The alarm ends the whole test program if recovery blocks on the pipe; EndAfter(0) cancels it
    // once recovery returns.
    std::vector<TRecoveredJournal> recovered = RecoverAbandonedJournals(Journals(), Lists());
    EndAfter(0);
    // Sorted by path, since the test does not rely on the order in which recovery returns its
    // results.
    std::sort(recovered.begin(), recovered.end(),
              [](const auto& a, const auto& b) { return a.JournalPath < b.JournalPath; });

    const struct {
        std::string name;
        TJournalLeft left;
    } expected[] = {
        {own, TJournalLeft::No},
        {pipe, TJournalLeft::NotRegular},
        {link, TJournalLeft::NotRegular},
        {foreign, canGiveAway ? TJournalLeft::NotOwned : TJournalLeft::No},
    };
    ASSERT_EQ(recovered.size(), std::size(expected));
    for (std::size_t i = 0; i < recovered.size(); ++i) {
        EXPECT_EQ(recovered[i].JournalPath, Journals() + expected[i].name);
        EXPECT_EQ(recovered[i].Left, expected[i].left) << expected[i].name;
    }
    EXPECT_EQ(Logs(), (std::vector<std::pair<std::string, std::string>>{
                          {"2026-12-16__08-00-05.txt", "1+1 = 2\r\n\r\n"}}));
    // What was left is as it was: the link's target too.
    EXPECT_EQ(temp_.Read("elsewhere"), "2+2 = 4\r\n");
    if (canGiveAway) {
        EXPECT_EQ(temp_.Read(foreign), "3+3 = 6\r\n");
    }
}

// The folder comes from a function, so a later attempt can find a folder that did not exist at the
// start. The first failure is kept in StartFailure, and Path stays empty while no file exists.
TEST_F(RecoveryJournal, AJournalThatCannotBeCreatedIsTriedAgainWithEveryLineMadeSoFar) {
    const std::string later = Journals() + "later/";
    TRecoveryJournal journal([later] { return later; }, kStart);
    ASSERT_TRUE(journal.StartFailure().has_value());
    EXPECT_EQ(journal.StartFailure()->Path(),
              later + fs::path(journal.StartFailure()->Path()).filename().string());
    EXPECT_EQ(journal.Path(), "");
    journal.Append("1+1 = 2");
    EXPECT_FALSE(journal.Flush());

    fs::create_directory(later);
    journal.Append("2+2 = 4");
    // The next attempt comes within a second of the last one.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Flush fails until a retry has created the file. The loop polls every 20 ms and gives up
    // after 30 s.
    while (!journal.Flush() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(journal.Path(), "");
    // later ends in '/', so the parent_path of later is the folder itself, the same as the parent
    // of the journal's file.
    EXPECT_EQ(fs::path(journal.Path()).parent_path(), fs::path(later).parent_path());
    journal.Append("3+3 = 6");
    ASSERT_TRUE(journal.Flush());
    // The lines appended before the file existed come first, in their order, so nothing made
    // before the creation is lost.
    std::ifstream in(journal.Path(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "1+1 = 2\r\n2+2 = 4\r\n3+3 = 6\r\n");
}

// Each case ends a child at one retire moment of the close or of a start's recovery. The parent
// then runs two recoveries, as the next starts would. A close that crashes before LogNamed leaves
// its log to the journal's start name; from LogNamed on, the log keeps the close name. Recovery
// always gives the start name.
TEST(RetiringAJournal, ACrashAtAnyMomentGivesExactlyOneLogWithEveryLine) {
    using enum TRetireMoment;
    const char* const byStart = "2026-12-16__08-00-05.txt";
    const char* const byClose = "2026-12-16__17-30-00.txt";
    // The close saves the log that the log window shows; a start saves the one of an
    // abandoned journal. Before the log has its name, the journal is the run's only record.
    const auto close = [](const std::string& journals, const std::string& lists) {
        // The close path: the journal holds the lines oldest first, and the log gets them as the
        // window shows them, newest first with an empty last line.
        TRecoveryJournal journal(journals, kStart);
        journal.Append("a = 1");
        journal.Append("b = 2");
        journal.Flush();
        journal.SaveSessionLogAndRetire(lists, kClose, {"b = 2", "a = 1", ""});
    };
    const auto recovery = [](const std::string& journals, const std::string& lists) {
        RecoverAbandonedJournals(journals, lists);
    };
    const struct {
        const char* way;
        std::function<void(const std::string&, const std::string&)> run;
        TRetireMoment crash;
        const char* log;
    } cases[] = {
        {"close", close, LogWritten, byStart},    {"close", close, JournalNoted, byStart},
        {"close", close, LogNamed, byClose},      {"close", close, JournalRemoved, byClose},
        {"start", recovery, LogWritten, byStart}, {"start", recovery, JournalNoted, byStart},
        {"start", recovery, LogNamed, byStart},   {"start", recovery, JournalRemoved, byStart},
    };
    // The child: case and folder come from the parent; it runs until the crash.
    if (const std::optional<std::string> word = testsupport::ChildWord()) {
        // The parent passes "case index, tab, folder" as the child's word.
        const std::size_t tab = word->find('\t');
        const auto& c = cases[std::stoul(word->substr(0, tab))];
        const std::string folder = word->substr(tab + 1);
        // crashAt must be set before the hook is installed, so the hook sees the moment of this
        // case.
        crashAt = c.crash;
        RetireMomentHook = CrashAtTheMoment;
        // An exception is swallowed so that the child can end only through the hook or with code
        // 3. Either way, a child that never reached its moment fails the parent's check.
        try {
            c.run(folder, folder + "lists/");
        } catch (...) {
        }
        testsupport::EndAbruptly(3);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(::testing::Message() << c.way << ", crash at " << static_cast<int>(c.crash));
        TTempFolder temp;
        const std::string lists = temp.Folder() + "lists/";
        fs::create_directory(lists);
        // For a start, an abandoned journal from another process is planted, with its lines oldest
        // first.
        if (std::string(c.way) == "start") {
            temp.Write("2026-12-16__08-00-05_1.recovery", "a = 1\r\nb = 2\r\n");
        }
        // A child that never gets to the moment, or fails before it, ends with another code.
        ASSERT_EQ(testsupport::RunCurrentTestInChild(std::to_string(i) + '\t' + temp.Folder()),
                  kEndedAtTheMoment);
        // The next start, and one after it.
        RecoverAbandonedJournals(temp.Folder(), lists);
        RecoverAbandonedJournals(temp.Folder(), lists);
        std::vector<std::string> logs;
        for (const auto& entry : fs::directory_iterator(lists)) {
            if (entry.path().extension() == ".txt") {
                logs.push_back(entry.path().filename().string());
            }
        }
        // Exactly one log, whatever the moment: a crash never loses the run's lines and never
        // saves them twice.
        EXPECT_EQ(logs, std::vector<std::string>{c.log});
        if (logs.size() == 1) {
            EXPECT_EQ(temp.Read("lists/" + logs[0]), "b = 2\r\na = 1\r\n\r\n");
        }
        // No journal is left for a later start to recover again.
        for (const std::string& name : temp.Names()) {
            EXPECT_FALSE(name.ends_with(kRecoveryExtension)) << name;
        }
    }
}

TEST_F(RecoveryJournal, ANoteIsNoProofWhileItsLogIsMissingOrDifferent) {
    // The note begins with a NUL byte, so it is built from std::string(1, '\0'): a literal
    // starting with "\0" would turn into an empty string. Both journals name the same close log,
    // which exists with other content, so each is recovered from its own lines and removed. The
    // named log stays as it was.
    const std::string note =
        std::string(1, '\0') + "2026-12-16__17-30-00.txt\t9\t0123456789abcdef\r\n";
    temp_.Write("2026-12-16__08-00-05_1.recovery", "a = 1\r\n" + note);
    temp_.Write("2026-12-16__08-00-05_2.recovery", "b = 2\r\n" + note);
    temp_.Write("lists/2026-12-16__17-30-00.txt", "other\r\n\r\n");
    RecoverAbandonedJournals(Journals(), Lists());
    EXPECT_EQ(Logs(), (std::vector<std::pair<std::string, std::string>>{
                          {"2026-12-16__08-00-05.txt", "a = 1\r\n\r\n"},
                          {"2026-12-16__08-00-05_2.txt", "b = 2\r\n\r\n"},
                          {"2026-12-16__17-30-00.txt", "other\r\n\r\n"}}));
    EXPECT_EQ(JournalNames(), std::vector<std::string>{});
}

// Only lines that end in a full CR LF count. A cut-off line, a line ending in a lone CR, and a
// line of NUL bytes are dropped. The lines come out newest first with an empty last line, so an
// empty journal gives {""}.
TEST(SessionLogFromJournal, RecoversEveryCompleteLine) {
    const struct {
        const char* name;
        std::string journal;
        Lines log;
    } cases[] = {
        {"no calculation", "", {""}},
        {"two lines", "a = 1\r\nb = 2\r\n", {"b = 2", "a = 1", ""}},
        {"cut off in the middle of a line", "a = 1\r\nb =", {"a = 1", ""}},
        {"cut off between CR and LF", "a = 1\r\nb = 2\r", {"a = 1", ""}},
        {"zeros a power cut left", std::string("a = 1\r\n\0\0\0\0\r\n", 13), {"a = 1", ""}},
        {"Windows-1252 bytes",
         "2\xD7"
         "3 = 6 \xB2\r\n",
         {"2\xD7"
          "3 = 6 \xB2",
          ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SessionLogFromJournal(c.journal), c.log) << c.name;
    }
}
