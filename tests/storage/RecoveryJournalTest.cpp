#include "storage/RecoveryJournal.h"

#include "TempFolder.h"
#include "storage/StorageFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<AnsiString>;

const TLocalDateTime kStart{2026, 12, 16, 8, 0, 5};

class RecoveryJournal : public ::testing::Test {
protected:
    RecoveryJournal() { fs::create_directory(temp_.Path() / "lists"); }

    std::string Journals() const { return temp_.Folder(); }
    std::string Lists() const { return temp_.Folder() + "lists/"; }

    TTempFolder temp_;
};

} // namespace

TEST_F(RecoveryJournal, LinesReachTheDiskInOrderInAPrivateFile) {
    TRecoveryJournal journal(Journals(), kStart);
    EXPECT_EQ(journal.Path(),
              Journals() + "2026-12-16__08-00-05_" + std::to_string(getpid()) + ".recovery");
    journal.Append("1+1 = 2 [ohne Nachkommastelle]");
    journal.Append("2\xD7"
                   "3 = 6");
    ASSERT_TRUE(journal.Flush());
    EXPECT_EQ(temp_.Read(fs::path(journal.Path()).filename().string()),
              "1+1 = 2 [ohne Nachkommastelle]\r\n2\xD7"
              "3 = 6\r\n");
    struct stat status {};
    ASSERT_EQ(stat(journal.Path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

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

TEST_F(RecoveryJournal, OnlyJournalNamesAreRecovered) {
    for (const char* name : {"2026-12-16__08-00-05_1.recovery.keep", "notes.recovery",
                             ".2026-12-16__08-00-05_1.recovery.0123456789abcdef.tmp"}) {
        temp_.Write(name, "1+1 = 2\r\n");
    }
    EXPECT_TRUE(RecoverAbandonedJournals(Journals(), Lists()).empty());
    EXPECT_TRUE(fs::is_empty(Lists()));
}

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
