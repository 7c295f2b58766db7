/*
 * Tests the file layer under the settings store. OpenIfExists decides by TOpenRule which kinds of
 * file may be read, SaveFileAtomically replaces a file whole or reports the path, and FreeSpace
 * and EnoughFreeSpace judge the room for a save. SaveSettingsFiles and LoadSettingsFiles write and
 * read the settings and history files side by side. RemoveStaleTemporaryFiles clears leftover
 * temporary files of saves, and SystemReason and EStorageError carry German failure texts. Each
 * test works in its own TTempFolder.
 */
#include "storage/StorageFiles.h"

#include "PlantedFiles.h"
#include "TempFolder.h"
#include "storage/HistoryFile.h"
#include "storage/SettingsStore.h"

#include <cerrno>
#include <chrono>
#include <clocale>
#ifdef __unix__
#include <locale.h>
#endif
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(OpenIfExists, OwnFilesAreRegularFilesOfTheUserAndNothingWaitsForAPipe) {
    // Read: the content comes back; Missing: a null pointer; Refused: an EStorageError.
    enum class TOutcome { Read, Missing, Refused };
    // Plants a link at path to a regular file, so the link itself is the only reason left for a
    // refusal.
    const auto plantLink = [](const TTempFolder& temp, const fs::path& path) {
        temp.Write("target", "text");
        return MakeLink(temp.Path() / "target", path);
    };
    const struct {
        const char* name;
        // Returns false when the system cannot plant the case, such as a pipe, a link, or a change
        // of owner that only root may make; such a case is skipped.
        std::function<bool(const TTempFolder& temp, const fs::path& path)> plant;
        // OwnFile refuses links and files of another user, ChosenFile reads both, and both rules
        // refuse a pipe.
        TOpenRule rule;
        TOutcome outcome;
    } cases[] = {
        {"a file",
         [](const TTempFolder& temp, const fs::path&) {
             temp.Write("file", "text");
             return true;
         },
         TOpenRule::OwnFile, TOutcome::Read},
        {"nothing", [](const TTempFolder&, const fs::path&) { return true; }, TOpenRule::OwnFile,
         TOutcome::Missing},
        {"a pipe", [](const TTempFolder&, const fs::path& path) { return MakePipe(path); },
         TOpenRule::OwnFile, TOutcome::Refused},
        {"a pipe the user chose",
         [](const TTempFolder&, const fs::path& path) { return MakePipe(path); },
         TOpenRule::ChosenFile, TOutcome::Refused},
        {"a link to a file", plantLink, TOpenRule::OwnFile, TOutcome::Refused},
        {"a link the user chose", plantLink, TOpenRule::ChosenFile, TOutcome::Read},
        // Only root can give a file away.
        {"a file of another user",
         [](const TTempFolder& temp, const fs::path& path) {
             temp.Write("file", "text");
             return GiveAway(path);
         },
         TOpenRule::OwnFile, TOutcome::Refused},
        {"a file of another user that the user chose",
         [](const TTempFolder& temp, const fs::path& path) {
             temp.Write("file", "text");
             return GiveAway(path);
         },
         TOpenRule::ChosenFile, TOutcome::Read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempFolder temp;
        const fs::path path = temp.Path() / "file";
        if (!c.plant(temp, path)) {
            continue;
        }
        // Opening a pipe for reading would wait for a writer for ever.
        EndAfter(30);
        switch (c.outcome) {
        case TOutcome::Read: {
            const std::unique_ptr<std::istream> in = OpenIfExists(path.string(), c.rule);
            ASSERT_NE(in, nullptr);
            // Reads the whole stream up to its end.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*in), {}), "text");
            break;
        }
        case TOutcome::Missing:
            EXPECT_EQ(OpenIfExists(path.string(), c.rule), nullptr);
            break;
        case TOutcome::Refused:
            EXPECT_THROW(OpenIfExists(path.string(), c.rule), EStorageError);
            break;
        }
        EndAfter(0);
    }
}

TEST(SaveFileAtomically, ReplacesTheFileAndLeavesNothingElse) {
    TTempFolder temp;
    temp.Write("prg.def", "old");
    // The content holds a NUL, kept by the explicit length 11, so the save must write by byte
    // count and not stop at the NUL.
    SaveFileAtomically(temp.Folder() + "prg.def", std::string("new\0content", 11));
    EXPECT_EQ(temp.Read("prg.def"), std::string("new\0content", 11));
    // Only the target remains, so the temporary file the save writes first is gone afterwards.
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"prg.def"});
}

TEST(SaveFileAtomically, AFailureNamesThePathAndKeepsTheOldFile) {
    TTempFolder temp;
    // A folder in the way: the rename over it fails after the new content was written.
    fs::create_directory(temp.Path() / "prg.def");
    temp.Write("prg.def/keep", "old");
    const std::string blocked = temp.Folder() + "prg.def";
    // A parent folder that does not exist is the second way to fail.
    const std::string missing = temp.Folder() + "no such folder/prg.def";
    for (const std::string& path : {blocked, missing}) {
        try {
            SaveFileAtomically(path, "new");
            ADD_FAILURE() << "no error for " << path;
        } catch (const EStorageError& error) {
            // The error names the path exactly as the caller gave it.
            EXPECT_EQ(error.Path(), path);
            EXPECT_FALSE(error.Reason().empty());
        }
    }
    // After both failures the folder's content is unchanged and no temporary file is left beside
    // it.
    EXPECT_EQ(temp.Read("prg.def/keep"), "old");
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"prg.def"});
}

TEST(FreeSpace, MoreThan4096BytesAreNeeded) {
    // An unknown amount, given as -1, counts as not enough, and exactly 4096 bytes still fail;
    // 4097 is the first size accepted.
    EXPECT_FALSE(EnoughFreeSpace(-1));
    EXPECT_FALSE(EnoughFreeSpace(0));
    EXPECT_FALSE(EnoughFreeSpace(4096));
    EXPECT_TRUE(EnoughFreeSpace(4097));

    TTempFolder temp;
    EXPECT_GT(FreeSpace(temp.Folder()), 0);
    // A folder that does not exist gives -1, a value that EnoughFreeSpace rejects.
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
    SaveSettingsFiles(temp.Folder(), values, EncodeTextLines(history));
    // The history file holds exactly the bytes EncodeTextLines produced, with nothing added.
    EXPECT_EQ(temp.Read(kHistoryFileName).size(), EncodeTextLines(history).size());

    const TStoredSettings stored = LoadSettingsFiles(temp.Folder());
    ASSERT_TRUE(stored.Settings.has_value());
    EXPECT_TRUE(stored.Settings->Complete());
    EXPECT_EQ(stored.Settings->Values, values);
    EXPECT_EQ(stored.History, history);
}

TEST(SettingsStore, AnEmptyHistoryLeavesTheOldHistoryFile) {
    TTempFolder temp;
    temp.Write(kHistoryFileName, "1+1\r\n= 2\r\n");
    // An empty encoded history neither empties nor removes the existing file.
    SaveSettingsFiles(temp.Folder(), TSettingsValues{}, {});
    EXPECT_EQ(temp.Read(kHistoryFileName), "1+1\r\n= 2\r\n");
}

TEST(SettingsStore, HistoryIsLoadedOnlyBesideASettingsFile) {
    TTempFolder temp;
    temp.Write(kHistoryFileName, "1+1\r\n= 2\r\n");
    // Without a settings file nothing is loaded, not even the history file beside it.
    EXPECT_FALSE(LoadSettingsFiles(temp.Folder()).Settings.has_value());
    EXPECT_TRUE(LoadSettingsFiles(temp.Folder()).History.empty());

    // A lone 0x06 tag has no readable value, but the file is present, so the history loads, split
    // at each CR LF.
    temp.Write(kSettingsFileName, "\x06"); // damaged: the history still loads
    const TStoredSettings stored = LoadSettingsFiles(temp.Folder());
    ASSERT_TRUE(stored.Settings.has_value());
    EXPECT_EQ(stored.Settings->ValuesRead, 0);
    EXPECT_EQ(stored.History, (std::vector<AnsiString>{"1+1", "= 2"}));
}

TEST(SettingsStore, AnUnreadableSettingsFileKeepsTheHistory) {
    TTempFolder temp;
    temp.Write(kHistoryFileName, "2*3\r\n= 6\r\n1+1\r\n= 2\r\n");
    // Nothing can read a folder in the settings file's place (a file of mode 000 is read by
    // root all the same).
    fs::create_directory(temp.Path() / kSettingsFileName);

    const TStoredSettings stored = LoadSettingsFiles(temp.Folder());
    // Unlike a missing settings file, an unreadable one still lets the history load, and the
    // failure keeps the full path.
    EXPECT_FALSE(stored.Settings.has_value());
    ASSERT_TRUE(stored.SettingsFailure.has_value());
    EXPECT_EQ(stored.SettingsFailure->Path(), temp.Folder() + kSettingsFileName);
    EXPECT_FALSE(stored.HistoryFailure.has_value());
    EXPECT_EQ(stored.History, (std::vector<AnsiString>{"2*3", "= 6", "1+1", "= 2"}));
}

TEST(SettingsStore, AnUnreadableHistoryKeepsTheSettings) {
    TTempFolder temp;
    TSettingsValues values;
    values.Left = 1000;
    values.DecimalPlaces = 3;
    values.FixedValue = "2,5";
    // An empty history writes no history file, so the folder made next has that place to itself.
    SaveSettingsFiles(temp.Folder(), values, {});
    fs::create_directory(temp.Path() / kHistoryFileName);

    const TStoredSettings stored = LoadSettingsFiles(temp.Folder());
    ASSERT_TRUE(stored.Settings.has_value());
    EXPECT_TRUE(stored.Settings->Complete());
    EXPECT_EQ(stored.Settings->Values, values);
    // The history comes back empty with its failure, while the settings load complete.
    EXPECT_TRUE(stored.History.empty());
    ASSERT_TRUE(stored.HistoryFailure.has_value());
    EXPECT_EQ(stored.HistoryFailure->Path(), temp.Folder() + kHistoryFileName);
}

TEST(SettingsStore, UnreadableFilesAreKeptAsideBeforeTheSave) {
    TTempFolder temp;
    // Folders in the places of both files: nothing can read them, and the user may still
    // want what is inside.
    for (const char* name : {kSettingsFileName, kHistoryFileName}) {
        fs::create_directory(temp.Path() / name);
        temp.Write(std::string(name) + "/inside", name);
    }
    // Both reads fail before the save below, as the failure fields show.
    const TStoredSettings unreadable = LoadSettingsFiles(temp.Folder());
    EXPECT_FALSE(unreadable.Settings.has_value());
    ASSERT_TRUE(unreadable.SettingsFailure.has_value());
    EXPECT_EQ(unreadable.SettingsFailure->Path(), temp.Folder() + kSettingsFileName);
    ASSERT_TRUE(unreadable.HistoryFailure.has_value());
    // The save moves each unreadable folder aside under its name plus .unlesbar and then writes
    // the new files in their places.
    SaveSettingsFiles(temp.Folder(), TSettingsValues{}, EncodeTextLines({"1+1", "= 2"}));
    EXPECT_EQ(temp.Read(kHistoryFileName), "1+1\r\n= 2\r\n");
    EXPECT_TRUE(LoadSettingsFiles(temp.Folder()).Settings->Complete());
    // Each inside file holds the name it was planted under, so these reads also show which folder
    // went where.
    EXPECT_EQ(temp.Read("prg.def.unlesbar/inside"), kSettingsFileName);
    EXPECT_EQ(temp.Read("letzte Werte.txt.unlesbar/inside"), kHistoryFileName);

    // A second unreadable file does not take the first one's place.
    fs::remove(temp.Path() / kSettingsFileName);
    fs::create_directory(temp.Path() / kSettingsFileName);
    SaveSettingsFiles(temp.Folder(), TSettingsValues{}, {});
    // With .unlesbar taken, the second folder gets the suffix _2, and the first one keeps its
    // place and content.
    EXPECT_TRUE(fs::is_directory(temp.Path() / "prg.def.unlesbar_2"));
    EXPECT_EQ(temp.Read("prg.def.unlesbar/inside"), kSettingsFileName);
}

TEST(SettingsStore, UnusableFoldersAreReported) {
    TTempFolder temp;
    // Each failed save names the file the user's settings did not reach: no settings folder
    // at all (nothing is written anywhere), a folder whose free space is unknown.
    const std::string missing = temp.Folder() + "missing/";
    const struct {
        std::string folder, named;
    } cases[] = {{"", kSettingsFileName}, {missing, missing + kSettingsFileName}};
    for (const auto& c : cases) {
        try {
            SaveSettingsFiles(c.folder, TSettingsValues{}, EncodeTextLines({"a", "b"}));
            ADD_FAILURE() << "no error for " << c.folder;
        } catch (const EStorageError& error) {
            // With an empty folder the error names the bare settings file name; with a missing
            // folder, the full path below it.
            EXPECT_EQ(error.Path(), c.named);
            EXPECT_FALSE(error.Reason().empty());
        }
    }
    // An empty folder must not make the save write into the current directory, and a missing
    // folder is not created.
    EXPECT_FALSE(fs::exists(kHistoryFileName));
    EXPECT_FALSE(fs::exists(missing));
}

TEST(RemoveStaleTemporaryFiles, RemovesOnlyOldLeftoversOfOurSaves) {
    TTempFolder temp;
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {".prg.def.0123456789abcdef.tmp", true, true},
        {".letzte Werte.txt.fedcba9876543210.tmp", true, true},
        {".2024-03-15__14-05-09.txt.00000000000000ff.tmp", true, true},
        {".prg.def.0123456789abcdef.tmp.keep", true, false},
        {".prg.def.ABCDEF0123456789.tmp", true, false}, // no twin of another name on Windows
        {".prg.def.0123456789abcde.tmp", true, false},
        {"prg.def.0123456789abcdef.tmp", true, false},
        {"..0123456789abcdef.tmp", true, false},
        {".letzte Werte.txt.1111111111111111.tmp", false, false},
        {"prg.def", true, false},
    };
    // Five minutes back is well past the one-minute age passed below, so the files marked old
    // count as stale.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const auto& c : cases) {
        temp.Write(c.name, "x");
        if (c.old) {
            fs::last_write_time(temp.Path() / c.name, longAgo);
        }
    }
    // A folder with a matching name must survive whether or not its time could be set back.
    fs::create_directory(temp.Path() / ".dir.0123456789abcdef.tmp");
    // Windows' C runtime cannot date a folder back: there it stays young, and is kept anyway.
    std::error_code folderTime;
    // The error_code overload keeps a failure to set the folder's time from throwing.
    fs::last_write_time(temp.Path() / ".dir.0123456789abcdef.tmp", longAgo, folderTime);

    // Exactly three names are removed: old files named dot, file name, dot, 16 lower-case hex
    // digits, .tmp. Upper-case hex, 15 digits, no leading dot, an empty file name, an extra
    // suffix, a young file and a plain file all stay.
    EXPECT_EQ(RemoveStaleTemporaryFiles(temp.Folder(), std::chrono::minutes(1)), 3);
    for (const auto& c : cases) {
        EXPECT_EQ(fs::exists(temp.Path() / c.name), !c.removed) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(temp.Path() / ".dir.0123456789abcdef.tmp"));
    // A folder that does not exist removes nothing and gives 0 instead of failing.
    EXPECT_EQ(RemoveStaleTemporaryFiles(temp.Folder() + "missing/", std::chrono::minutes(1)), 0);
}

TEST(SystemReason, GermanWhereTheCLibraryHasItAndNeverEnglish) {
#ifdef __unix__
    // The test command sets up a German locale; elsewhere the reasons are left out.
    const locale_t german = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "de_DE.UTF-8", locale_t{});
    const struct {
        int error;
        const char* text;
    } cases[] = {{EROFS, "Das Dateisystem ist nur lesbar"},
                 {ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
                 {EACCES, "Keine Berechtigung"},
                 {EFBIG, "Die Datei ist zu groß"}};
    for (const auto& c : cases) {
        // Where no German locale exists the reason must be empty, never the English text.
        EXPECT_EQ(SystemReason(c.error), german != locale_t{} ? c.text : "") << c.error;
    }
    // newlocale gives a zero locale_t on failure, so only a locale it created is freed.
    if (german != locale_t{}) {
        freelocale(german);
    }
#endif
    // The program's own reasons are German too.
    try {
        // A save without a settings folder fails with a reason of the program's own.
        SaveSettingsFiles("", TSettingsValues{}, {});
        ADD_FAILURE() << "no error without a settings folder";
    } catch (const EStorageError& error) {
        EXPECT_EQ(error.Reason(), "der Ordner der Einstellungen ist nicht verfügbar");
        // ReasonSuffix puts a colon and a space before a non-empty reason, and is empty for an
        // empty reason, so messages can append it without a check.
        EXPECT_EQ(error.ReasonSuffix(), ": der Ordner der Einstellungen ist nicht verfügbar");
    }
    EXPECT_EQ(EStorageError("prg.def", "").ReasonSuffix(), "");
}
