/*
 * Checks the session log's file format both ways. SaveSessionLog writes every given line with a CR
 * LF after it. It names the file after the close moment and numbers the name when that name is
 * taken. On failure it throws an EStorageError that carries the file's path. LoadCalculationLog
 * splits a file at CR LF, lone LF or lone CR. It refuses a file that is too large, holds a NUL
 * byte or has an overlong line; the refusal comes in Check, with no lines.
 */
#include "storage/CalculationLogFile.h"

#include "TempFolder.h"
#include "storage/StorageFiles.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

using Lines = std::vector<AnsiString>;

namespace {

// The close moment that every saved name here comes from, as year-month-day__hour-minute-second:
// 2024-03-15__14-05-09.txt.
const TLocalDateTime kClose{2024, 3, 15, 14, 5, 9};

} // namespace

// Each line gets its own CR LF, the last empty one too. So {""} becomes a single "\r\n", while an
// empty vector writes an empty file, not a missing one.
TEST(SaveSessionLog, EveryLineEndsWithCrLf) {
    struct Case {
        const char* name;
        Lines lines;
        std::string file;
    };
    // A hex escape takes in every hex digit that follows it, so "\xD7" and the digit after it sit
    // in separate literals to keep the byte above 127 a single char.
    const Case cases[] = {
        {"untouched log", {""}, "\r\n"},
        {"three calculations",
         {"3*3 = 9 [ohne Nachkommastelle]",
          "2\xD7"
          "2 = 4,0 [eine Nachkommastelle]",
          "1+1 = 2 [ohne Nachkommastelle]", ""},
         "3*3 = 9 [ohne Nachkommastelle]\r\n2\xD7"
         "2 = 4,0 [eine Nachkommastelle]\r\n"
         "1+1 = 2 [ohne Nachkommastelle]\r\n\r\n"},
        {"edited to no line", {}, ""},
    };
    for (const Case& c : cases) {
        // A fresh folder per case, so that the plain name is always free and no case gets a
        // numbered one.
        TTempFolder temp;
        const std::string path = SaveSessionLog(temp.Folder(), kClose, c.lines);
        EXPECT_EQ(path, temp.Folder() + "2024-03-15__14-05-09.txt") << c.name;
        EXPECT_EQ(temp.Read("2024-03-15__14-05-09.txt"), c.file) << c.name;
    }
}

// The first save takes the plain name. The next saves skip the numbers already in use, here _2
// planted by someone else, and go on to _3 and _4. A file that is already there is never
// overwritten: four files in all.
TEST(SaveSessionLog, RunsClosedInTheSameSecondKeepEveryLog) {
    TTempFolder temp;
    temp.Write("2024-03-15__14-05-09_2.txt", "someone else's\r\n");
    const std::string first = SaveSessionLog(temp.Folder(), kClose, {"first", ""});
    const std::string second = SaveSessionLog(temp.Folder(), kClose, {"second", ""});
    const std::string third = SaveSessionLog(temp.Folder(), kClose, {"third", ""});
    EXPECT_EQ(first, temp.Folder() + "2024-03-15__14-05-09.txt");
    EXPECT_EQ(second, temp.Folder() + "2024-03-15__14-05-09_3.txt");
    EXPECT_EQ(third, temp.Folder() + "2024-03-15__14-05-09_4.txt");
    EXPECT_EQ(temp.Read("2024-03-15__14-05-09.txt"), "first\r\n\r\n");
    EXPECT_EQ(temp.Read("2024-03-15__14-05-09_2.txt"), "someone else's\r\n");
    EXPECT_EQ(temp.Read("2024-03-15__14-05-09_4.txt"), "third\r\n\r\n");
    EXPECT_EQ(temp.Names().size(), 4u);
}

// A directory under the log's name counts as taken, like a file. The log moves on to _2 and the
// directory's content stays unchanged.
TEST(SaveSessionLog, AFailureNamesThePathAndLeavesTheFolderAsItWas) {
    TTempFolder temp;
    // A folder of the log's name is another log's place: it is left alone.
    fs::create_directory(temp.Path() / "2024-03-15__14-05-09.txt");
    temp.Write("2024-03-15__14-05-09.txt/keep", "old");
    EXPECT_EQ(SaveSessionLog(temp.Folder(), kClose, {"new", ""}),
              temp.Folder() + "2024-03-15__14-05-09_2.txt");
    EXPECT_EQ(temp.Read("2024-03-15__14-05-09.txt/keep"), "old");

    // A folder that does not exist makes the save throw. Path in the error is the full file name
    // the save meant to write, not the folder.
    const std::string missing = temp.Folder() + "no such folder/";
    try {
        SaveSessionLog(missing, kClose, {"new", ""});
        ADD_FAILURE() << "no error";
    } catch (const EStorageError& error) {
        EXPECT_EQ(error.Path(), missing + "2024-03-15__14-05-09.txt");
        EXPECT_FALSE(error.Reason().empty());
    }
    // The failed save created nothing, so the directory and the _2 log are all the folder holds.
    EXPECT_EQ(temp.Names(),
              (std::vector<std::string>{"2024-03-15__14-05-09.txt", "2024-03-15__14-05-09_2.txt"}));
}

// Each line end closes a line, so a line end at the end of the file adds no empty line. "\r\n"
// gives one empty line, and an empty file gives no line at all. Bytes above 127 come back
// unchanged.
TEST(LoadCalculationLog, SplitsLinesAtEveryKindOfLineEnd) {
    struct Case {
        const char* name;
        std::string file;
        Lines lines;
    };
    const Case cases[] = {
        {"saved run", "b = 2\r\na = 1\r\n\r\n", {"b = 2", "a = 1", ""}},
        {"lone CR LF", "\r\n", {""}},
        {"empty file", "", {}},
        {"LF only", "x\ny\n", {"x", "y"}},
        {"CR only", "x\ry\r", {"x", "y"}},
        {"no final line end", "x\r\ny", {"x", "y"}},
        {"blank lines kept", "x\n\n\ny", {"x", "", "", "y"}},
        {"Windows-1252 bytes",
         "2\xD7"
         "3 = 6 \xB2\r\n",
         {"2\xD7"
          "3 = 6 \xB2"}},
    };
    // One folder serves every case, since each Write replaces saved.txt.
    TTempFolder temp;
    for (const Case& c : cases) {
        temp.Write("saved.txt", c.file);
        const TLoadedCalculationLog loaded = LoadCalculationLog(temp.Folder() + "saved.txt");
        EXPECT_EQ(loaded.Check, TLogFileCheck::Text) << c.name;
        EXPECT_EQ(loaded.Lines, c.lines) << c.name;
    }
}

// A saved run ends in an empty line. Loading keeps it as a line of its own, and saving adds the CR
// LF back, so the bytes match exactly.
TEST(LoadCalculationLog, SavingTheLoadedLinesGivesTheFileBack) {
    TTempFolder temp;
    const std::string file = "7 = 7 [ohne Nachkommastelle]\r\n\r\n8 = 8\r\n\r\n";
    temp.Write("saved.txt", file);
    const std::string again = SaveSessionLog(temp.Folder(), kClose,
                                             LoadCalculationLog(temp.Folder() + "saved.txt").Lines);
    EXPECT_EQ(temp.Read(fs::path(again).filename().string()), file);
}

// Each refusal leaves Lines empty. Only Text comes with lines.
TEST(LoadCalculationLog, RefusesHugeAndBinaryFiles) {
    struct Case {
        const char* name;
        std::string file;
        TLogFileCheck check;
    };
    // Lines of the limit's length make up the largest file allowed.
    const std::string line(kCalculationLogMaxLineLength, 'x');
    // Each piece takes at most the remaining room minus one, so the last one leaves exactly room
    // for its '\n' and the total hits the limit. With a limit of 9 and a length of 4, the pieces
    // are "xxxx\n" and then "xxx\n".
    std::string limit;
    while (limit.size() < kCalculationLogMaxBytes) {
        limit += line.substr(0, std::min(line.size(), kCalculationLogMaxBytes - limit.size() - 1));
        limit += '\n';
    }
    // The NUL cases pass a length to std::string because building from a bare literal would stop
    // at the first NUL. A line of exactly the maximum length passes; one more character is refused
    // whether the line comes first, in the middle or last.
    const Case cases[] = {
        {"exactly the limit", limit, TLogFileCheck::Text},
        {"one byte more", limit + "\n", TLogFileCheck::TooLarge},
        {"NUL in the middle", std::string("1+1\r\n\0\x01\x02\r\n", 10), TLogFileCheck::NotText},
        {"NUL at the end", std::string("1+1\r\n\0", 6), TLogFileCheck::NotText},
        {"longest line allowed", "1\r\n" + line + "\n2", TLogFileCheck::Text},
        {"one character more", "1\r\n" + line + "x\n2", TLogFileCheck::LineTooLong},
        {"long last line", "1\r" + line + "x", TLogFileCheck::LineTooLong},
        {"long first line", line + "x\r\n", TLogFileCheck::LineTooLong},
    };
    TTempFolder temp;
    for (const Case& c : cases) {
        temp.Write("saved.txt", c.file);
        const TLoadedCalculationLog loaded = LoadCalculationLog(temp.Folder() + "saved.txt");
        EXPECT_EQ(loaded.Check, c.check) << c.name;
        EXPECT_EQ(loaded.Lines.empty(), c.check != TLogFileCheck::Text) << c.name;
    }
}

// A missing file and a directory both throw, with the path as given and a reason.
TEST(LoadCalculationLog, AFileThatCannotBeReadNamesPathAndReason) {
    TTempFolder temp;
    fs::create_directory(temp.Path() / "folder.txt");
    for (const char* name : {"missing.txt", "folder.txt"}) {
        const std::string path = temp.Folder() + name;
        try {
            LoadCalculationLog(path);
            ADD_FAILURE() << "no error for " << name;
        } catch (const EStorageError& error) {
            EXPECT_EQ(error.Path(), path);
            EXPECT_FALSE(error.Reason().empty());
        }
    }
}
