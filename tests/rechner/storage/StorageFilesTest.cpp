/*
 * Tests the storage helpers. SaveFileAtomically replaces a file whole, or on failure throws
 * EStorageError naming the path and keeps the old content. EnoughFreeSpace and FreeSpace set the
 * space a save needs. SaveSettingsFiles and LoadSettingsFiles write and read the settings file
 * together with the history file, which is loaded only beside a settings file.
 */
#include "rechner/storage/StorageFiles.h"

#include "TempFolder.h"
#include "rechner/storage/HistoryFile.h"
#include "rechner/storage/SettingsStore.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Sorted so the comparison does not depend on directory order.
std::vector<std::string> FolderContent(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(SaveFileAtomically, ReplacesTheFileAndLeavesNothingElse) {
    TTempFolder temp;
    temp.Write("prg.def", "old");
    // The explicit length keeps the embedded NUL and the text after it, so the content is written
    // as bytes.
    SaveFileAtomically(temp.Folder() + "prg.def", std::string("new\0content", 11));
    EXPECT_EQ(temp.Read("prg.def"), std::string("new\0content", 11));
    EXPECT_EQ(FolderContent(temp.Path()), std::vector<std::string>{"prg.def"});
}

TEST(SaveFileAtomically, AFailureNamesThePathAndKeepsTheOldFile) {
    TTempFolder temp;
    // A folder in the way: the rename over it fails after the new content was written.
    fs::create_directory(temp.Path() / "prg.def");
    temp.Write("prg.def/keep", "old");
    const std::string blocked = temp.Folder() + "prg.def";
    const std::string missing = temp.Folder() + "no such folder/prg.def";
    // A missing parent folder fails too, and the error names the path as it was given.
    for (const std::string& path : {blocked, missing}) {
        try {
            SaveFileAtomically(path, "new");
            ADD_FAILURE() << "no error for " << path;
        } catch (const EStorageError& error) {
            EXPECT_EQ(error.Path(), path);
            EXPECT_FALSE(error.Reason().empty());
        }
    }
    EXPECT_EQ(temp.Read("prg.def/keep"), "old");
    // Only the blocking folder remains, so neither failure left a temporary file.
    EXPECT_EQ(FolderContent(temp.Path()), std::vector<std::string>{"prg.def"});
}

TEST(FreeSpace, MoreThan4096BytesAreNeeded) {
    // The threshold is strictly above 4096 bytes. The -1 that FreeSpace returns for a missing
    // folder is never enough.
    EXPECT_FALSE(EnoughFreeSpace(-1));
    EXPECT_FALSE(EnoughFreeSpace(0));
    EXPECT_FALSE(EnoughFreeSpace(4096));
    EXPECT_TRUE(EnoughFreeSpace(4097));

    TTempFolder temp;
    EXPECT_GT(FreeSpace(temp.Folder()), 0);
    EXPECT_EQ(FreeSpace(temp.Folder() + "missing/"), -1);
}

TEST(SettingsStore, SavesAndLoadsBothFiles) {
    TTempFolder temp;
    TSettingsValues values;
    values.Left = 77;
    std::vector<AnsiString> history;
    for (int i = 0; i < 8; ++i) {
        history.push_back("item " + std::to_string(i));
    }
    SaveSettingsFiles(temp.Folder(), values, history);
    // The history file holds the EncodeHistory form of the list, compared here by size.
    EXPECT_EQ(temp.Read(kHistoryFileName).size(), EncodeHistory(history).size());

    const TStoredSettings stored = LoadSettingsFiles(temp.Folder());
    ASSERT_TRUE(stored.Settings.has_value());
    EXPECT_TRUE(stored.Settings->Complete());
    EXPECT_EQ(stored.Settings->Values, values);
    EXPECT_EQ(stored.History, history);
}

TEST(SettingsStore, AnEmptyHistoryLeavesTheOldHistoryFile) {
    TTempFolder temp;
    temp.Write(kHistoryFileName, "1+1\r\n= 2\r\n");
    // An empty history is not written, so the old file stays.
    SaveSettingsFiles(temp.Folder(), TSettingsValues{}, {});
    EXPECT_EQ(temp.Read(kHistoryFileName), "1+1\r\n= 2\r\n");
}

TEST(SettingsStore, HistoryIsLoadedOnlyBesideASettingsFile) {
    TTempFolder temp;
    temp.Write(kHistoryFileName, "1+1\r\n= 2\r\n");
    // Without a settings file the history is not loaded either, though its file exists.
    EXPECT_FALSE(LoadSettingsFiles(temp.Folder()).Settings.has_value());
    EXPECT_TRUE(LoadSettingsFiles(temp.Folder()).History.empty());

    temp.Write(kSettingsFileName, "\x06"); // damaged: the history still loads
    const TStoredSettings stored = LoadSettingsFiles(temp.Folder());
    ASSERT_TRUE(stored.Settings.has_value());
    // ValuesRead 0 marks a damaged file that still counts as settings, so the history beside it
    // loads.
    EXPECT_EQ(stored.Settings->ValuesRead, 0);
    EXPECT_EQ(stored.History, (std::vector<AnsiString>{"1+1", "= 2"}));
}

TEST(SettingsStore, UnusableFoldersAndFilesAreReported) {
    TTempFolder temp;
    fs::create_directory(temp.Path() / kSettingsFileName);
    EXPECT_THROW(LoadSettingsFiles(temp.Folder()), EStorageError);
    // Each failed save names the file the user's settings did not reach: a folder in its
    // place, no settings folder at all (nothing is written anywhere), a folder whose free
    // space is unknown.
    const std::string missing = temp.Folder() + "missing/";
    // With an empty folder the error names the bare file name.
    const struct {
        std::string folder, named;
    } cases[] = {{temp.Folder(), temp.Folder() + kSettingsFileName},
                 {"", kSettingsFileName},
                 {missing, missing + kSettingsFileName}};
    for (const auto& c : cases) {
        try {
            SaveSettingsFiles(c.folder, TSettingsValues{}, {"a", "b"});
            ADD_FAILURE() << "no error for " << c.folder;
        } catch (const EStorageError& error) {
            EXPECT_EQ(error.Path(), c.named);
            EXPECT_FALSE(error.Reason().empty());
        }
    }
    // The empty-folder case wrote nothing into the working folder, and the missing folder was not
    // created.
    EXPECT_FALSE(fs::exists(kHistoryFileName));
    EXPECT_FALSE(fs::exists(missing));
}
