/*
 * Tests saving and loading the calculation log file. SaveCalculationLog ends every line, the last
 * one too, with CR LF. On failure it throws EStorageError naming the path and leaves the folder as
 * it was. LoadCalculationLog splits at CR LF, LF or CR and keeps the bytes unchanged. Through
 * Check it reports whether the file is text, too large, holds a NUL or has a line too long, and
 * saving the loaded lines gives the file back.
 */
#include "rechner/storage/CalculationLogFile.h"

#include "TempFolder.h"
#include "rechner/storage/StorageFiles.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

using Lines = std::vector<AnsiString>;

TEST(SaveCalculationLog, EveryLineEndsWithCrLf) {
    struct Case {
        const char* name;
        Lines lines;
        std::string file;
    };
    // An untouched log holds one empty line, which still gets its CR LF, while an empty list
    // writes an empty file.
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
    // One folder serves all rows, and each save overwrites the same log.txt.
    TTempFolder temp;
    for (const Case& c : cases) {
        SaveCalculationLog(temp.Folder() + "log.txt", c.lines);
        EXPECT_EQ(temp.Read("log.txt"), c.file) << c.name;
    }
}

TEST(SaveCalculationLog, AFailureNamesThePathAndLeavesTheFolderAsItWas) {
    TTempFolder temp;
    // A folder of the log's name: the new content cannot take its place.
    fs::create_directory(temp.Path() / "log.txt");
    temp.Write("log.txt/keep", "old");
    const std::string path = temp.Folder() + "log.txt";
    try {
        SaveCalculationLog(path, {"new", ""});
        ADD_FAILURE() << "no error";
    } catch (const EStorageError& error) {
        EXPECT_EQ(error.Path(), path);
        EXPECT_FALSE(error.Reason().empty());
    }
    EXPECT_EQ(temp.Read("log.txt/keep"), "old");
    // The one entry is the blocking folder itself, so no temporary file of the failed save
    // remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);
}

TEST(LoadCalculationLog, SplitsLinesAtEveryKindOfLineEnd) {
    struct Case {
        const char* name;
        std::string file;
        Lines lines;
    };
    // A line end after the last line adds no empty line. A lone CR LF loads as one empty line and
    // x LF y LF as two lines, which keeps loading the inverse of saving.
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
    TTempFolder temp;
    for (const Case& c : cases) {
        temp.Write("saved.txt", c.file);
        const TLoadedCalculationLog loaded = LoadCalculationLog(temp.Folder() + "saved.txt");
        EXPECT_EQ(loaded.Check, TLogFileCheck::Text) << c.name;
        EXPECT_EQ(loaded.Lines, c.lines) << c.name;
    }
}

TEST(LoadCalculationLog, SavingTheLoadedLinesGivesTheFileBack) {
    TTempFolder temp;
    const std::string file = "7 = 7 [ohne Nachkommastelle]\r\n\r\n8 = 8\r\n\r\n";
    temp.Write("saved.txt", file);
    SaveCalculationLog(temp.Folder() + "again.txt",
                       LoadCalculationLog(temp.Folder() + "saved.txt").Lines);
    EXPECT_EQ(temp.Read("again.txt"), file);
}

TEST(LoadCalculationLog, RefusesHugeAndBinaryFiles) {
    struct Case {
        const char* name;
        std::string file;
        TLogFileCheck check;
    };
    // Lines of the limit's length make up the largest file allowed.
    const std::string line(kCalculationLogMaxLineLength, 'x');
    // Each piece takes at most the bytes left minus one, followed by an LF, so the text stops at
    // exactly kCalculationLogMaxBytes. For example, with 5 bytes left, four x and an LF fill it.
    std::string limit;
    while (limit.size() < kCalculationLogMaxBytes) {
        limit += line.substr(0, std::min(line.size(), kCalculationLogMaxBytes - limit.size() - 1));
        limit += '\n';
    }
    // The extra byte is an LF, an empty line, so only the size can refuse it. The line cases
    // differ from the allowed length by one character and sit after CR LF, LF or a lone CR, or at
    // the start.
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
        // A refused file yields no lines, and every accepted file here has at least one.
        EXPECT_EQ(loaded.Lines.empty(), c.check != TLogFileCheck::Text) << c.name;
    }
}

// Refused content comes back as a Check, but a missing file or a folder of that name throws.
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
