/*
 * Tests the start switch. ReadStartSwitch gives nothing without start.ini, otherwise the file's
 * first character or an empty string, and it throws EStorageError when a folder has that name.
 * SingleInstanceWanted turns the rule on only for no file or a lowercase y as first character.
 * SessionLogFileName pads each date and time field with zeros.
 */
#include "rechner/storage/StartSwitch.h"

#include "TempFolder.h"
#include "rechner/storage/SessionLogName.h"
#include "rechner/storage/StorageFiles.h"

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
        EXPECT_EQ(SingleInstanceWanted(c.content), c.wanted) << c.name;
    }
}

TEST(StartSwitch, ReadsTheFirstCharacterOfTheFile) {
    TTempFolder temp;
    EXPECT_EQ(ReadStartSwitch(temp.Folder()), std::nullopt);
    temp.Write("start.ini", "");
    EXPECT_EQ(ReadStartSwitch(temp.Folder()), std::string());
    temp.Write("start.ini", "n\r\n");
    // Only the first character is returned, not the CR LF after it.
    EXPECT_EQ(ReadStartSwitch(temp.Folder()), std::string("n"));

    std::filesystem::remove(temp.Path() / "start.ini");
    std::filesystem::create_directory(temp.Path() / "start.ini");
    EXPECT_THROW(ReadStartSwitch(temp.Folder()), EStorageError);
}

TEST(SessionLogName, PadsEveryField) {
    EXPECT_EQ(SessionLogFileName({2024, 3, 7, 9, 5, 0}), "2024-03-07__09-05-00.txt");
    EXPECT_EQ(SessionLogFileName({2025, 12, 31, 23, 59, 59}), "2025-12-31__23-59-59.txt");
}
