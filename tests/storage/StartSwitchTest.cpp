/*
 * Tests the start switch file start.ini and the session log names. SingleInstanceWanted turns the
 * file's optional content into the single-instance rule, and ReadStartSwitch and WriteStartSwitch
 * move one character between a folder and that file. SessionLogStem and ParseSessionLogStem turn a
 * local time into a file name stem and back.
 */
#include "storage/StartSwitch.h"

#include "PlantedFiles.h"
#include "TempFolder.h"
#include "storage/SessionLogName.h"
#include "storage/StorageFiles.h"

#include <gtest/gtest.h>

TEST(StartSwitch, OnlyALowerCaseYOrNoFileTurnsTheRuleOn) {
    const struct {
        const char* name;
        std::optional<std::string> content;
        bool wanted;
    } cases[] = {
        {"no file", std::nullopt, true},
        {"y", "y", true},
        {"y and more", "yes", true},
        {"n", "n", false},
        {"Y", "Y", false},
        {"empty file", "", false},
        {"space first", " y", false},
        {"EOF mark", "\x1A", false},
    };
    for (const auto& c : cases) {
        // Only content whose first character is a lower-case y, or no file at all, turns the rule
        // on; an empty file, a leading space or a 0x1A byte do not.
        EXPECT_EQ(SingleInstanceWanted(c.content), c.wanted) << c.name;
    }
}

TEST(StartSwitch, ReadsTheFirstCharacterOfTheFile) {
    TTempFolder temp;
    // nullopt stands for no file and an empty string for an empty file; from n followed by CR LF
    // only the n comes back.
    EXPECT_EQ(ReadStartSwitch(temp.Folder()), std::nullopt);
    temp.Write("start.ini", "");
    EXPECT_EQ(ReadStartSwitch(temp.Folder()), std::string());
    temp.Write("start.ini", "n\r\n");
    EXPECT_EQ(ReadStartSwitch(temp.Folder()), std::string("n"));

    // Neither a folder nor a pipe of that name may stop or block the start.
    std::filesystem::remove(temp.Path() / "start.ini");
    std::filesystem::create_directory(temp.Path() / "start.ini");
    // A folder of that name is an error, not a missing file.
    EXPECT_THROW(ReadStartSwitch(temp.Folder()), EStorageError);
    std::filesystem::remove(temp.Path() / "start.ini");
    // MakePipe reports whether a pipe could be made; where it cannot, the check is left out.
    if (MakePipe(temp.Path() / "start.ini")) {
        EXPECT_THROW(ReadStartSwitch(temp.Folder()), EStorageError);
    }
}

TEST(StartSwitch, WritesOneCharacterWithoutLineEnd) {
    TTempFolder temp;
    WriteStartSwitch(temp.Folder(), false);
    EXPECT_EQ(temp.Read("start.ini"), "n");
    WriteStartSwitch(temp.Folder(), true);
    EXPECT_EQ(temp.Read("start.ini"), "y");
    EXPECT_EQ(ReadStartSwitch(temp.Folder()), std::string("y"));

    // A folder of that name cannot be replaced by the file.
    std::filesystem::remove(temp.Path() / "start.ini");
    std::filesystem::create_directories(temp.Path() / "start.ini" / "inside");
    // The write fails with EStorageError instead of clearing the folder.
    EXPECT_THROW(WriteStartSwitch(temp.Folder(), false), EStorageError);
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "start.ini" / "inside"));
}

TEST(SessionLogName, PadsEveryFieldAndReadsBack) {
    const struct {
        TLocalDateTime time;
        const char* stem;
    } cases[] = {{{2024, 3, 7, 9, 5, 0}, "2024-03-07__09-05-00"},
                 {{2025, 12, 31, 23, 59, 59}, "2025-12-31__23-59-59"}};
    // Each field is zero-padded to its width, for example 9 hours to 09 and 5 minutes to 05.
    for (const auto& c : cases) {
        EXPECT_EQ(SessionLogStem(c.time), c.stem);
        // Parsing accepts the stem with more text after it, so a full file name reads back to the
        // same time.
        EXPECT_EQ(ParseSessionLogStem(std::string(c.stem) + "_4711.recovery"), c.time) << c.stem;
    }
    for (const char* other :
         {"", "2024-03-07__09-05-0", "2024-03-07_09-05-00", "2024-O3-07__09-05-00"}) {
        EXPECT_FALSE(ParseSessionLogStem(other).has_value()) << other;
    }
}
