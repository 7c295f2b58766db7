/*
 * Checks the built-in help text. It covers splitting raw bytes into lines, the sizes and widths of
 * the banner and the help, the underlining of section titles, and a passage of shortcut keys
 * compared byte for byte. The strings are Windows-1252 bytes, so letters such as ü and ß appear as
 * hex escapes.
 */
#include "windows/infohelp/HelpText.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The underline every section title gets: 46 macron bytes.
const AnsiString kUnderline(46, '\xAF');

// Gives end when the line is absent, so every caller asserts against end before dereferencing.
std::vector<AnsiString>::const_iterator Find(const std::vector<AnsiString>& lines,
                                             const AnsiString& line) {
    return std::find(lines.begin(), lines.end(), line);
}

} // namespace

// Only LF ends a line; a CR right before it is dropped, while a CR elsewhere stays in the line. A
// final line end adds no empty line, and bytes above 127 pass unchanged.
TEST(SplitTextLines, SplitsAtEveryLineEnd) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<AnsiString> lines;
    } cases[] = {
        {"empty", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"last line without end", "a\r\nb", {"a", "b"}},
        {"lone LF", "a\nb\n", {"a", "b"}},
        {"empty lines kept", "\r\na\r\n\r\n", {"", "a", ""}},
        {"CR inside a line stays", "a\rb\r\n", {"a\rb"}},
        {"Windows-1252 bytes pass", "gro\xDF\r\n", {"gro\xDF"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitTextLines(c.bytes), c.lines) << c.name;
    }
}

TEST(HelpText, BannerAndHelpHaveTheirSizeAndWidth) {
    const std::vector<AnsiString> banner = BannerLines();
    // The banner is five lines of 45 to 47 characters and the help is 155 lines of at most 47.
    // Together they make 160, with the help starting at index 5, right after the banner.
    ASSERT_EQ(banner.size(), 5u);
    for (const AnsiString& line : banner) {
        EXPECT_GE(line.size(), 45u) << line;
        EXPECT_LE(line.size(), 47u) << line;
    }
    const std::vector<AnsiString> help = HelpTextLines();
    EXPECT_EQ(help.size(), 155u);
    for (const AnsiString& line : help) {
        EXPECT_LE(line.size(), 47u) << line;
    }
    const std::vector<AnsiString> all = InfoTextLines();
    ASSERT_EQ(all.size(), 160u);
    EXPECT_EQ(all.front(), banner.front());
    EXPECT_EQ(all[5], help.front());
}

TEST(HelpText, SectionTitlesAreUnderlinedWithMacrons) {
    const std::vector<AnsiString> help = HelpTextLines();
    for (const char* title :
         {"I N S T A L L A T I O N", "D E I N S T A L L A T I O N",
          "K U R Z B E S C H R E I B U N G", "L I Z E N Z B E D I N G U N G E N",
          "S Y S T E M V O R A U S S E T Z U N G E N"}) {
        const auto at = Find(help, title);
        ASSERT_NE(at, help.end()) << title;
        // The title must not be the last line, so at[1] is checked to exist before it is read.
        ASSERT_NE(at + 1, help.end()) << title;
        EXPECT_EQ(at[1], kUnderline) << title;
    }
    // The terms title is split over two lines, and its second line is the licence title above,
    // whose underline the loop already checked.
    const auto terms = Find(help, "N U T Z U N G S -  U N D  ");
    ASSERT_NE(terms, help.end());
    EXPECT_EQ(terms[1], "L I Z E N Z B E D I N G U N G E N");
}

TEST(HelpText, ShortcutKeysAndExampleReadAsQuoted) {
    // The literals are split right after \xDF and \xFC because a following e or c would otherwise
    // be read as part of the hex escape. The spelling "zwischne" is part of the expected text as
    // it stands.
    const std::vector<AnsiString> expected = {
        "Weitere Tastenk\xFCrzel:",
        "<F8>       = Einf\xFCgen von (), heisst \"Klammer",
        "             auf\" und \"Klammer zu\"",
        "",
        "<F12>      = Umschalten zwischen gro\xDF"
        "em und ",
        "             kleinem Fenster",
        "",
        "<F11>      = Umschalten zwischne gro\xDF"
        "em und ",
        "             kleinem Fenster mit Anzeige der",
        "             Prozentrechnung",
        "",
        "<F10>      = Umschalten zwischne gro\xDF"
        "em und ",
        "             kleinem Fenster mit Anzeige der",
        "             Festwertber\xFC"
        "cksichtigung",
        "",
        "<BILD AUF> = Nachkommastellen erh\xF6hen",
        "",
        "<BILD AB>  = Nachkommastellen verringern",
        "",
        "<C>        = \"Clear\", L\xF6scht das Eingabefeld",
        "",
        "<M>        = \"Memory\", Merken des Wertes",
        "",
        "<R>        = \"(Memory) Read\", Lesen des Wertes",
        "",
        "<w>        = \"Wurzel\" des Wertes",
        "",
        "<P>        = die Kreiszahl \"PI\" einf\xFCgen",
        "             3,1415926...",
    };
    const std::vector<AnsiString> help = HelpTextLines();
    const auto start = Find(help, expected.front());
    ASSERT_NE(start, help.end());
    // At least as many lines must follow the start as the passage holds, so the slice below stays
    // inside the vector.
    ASSERT_GE(help.end() - start, static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(std::vector<AnsiString>(start, start + expected.size()), expected);
    // The worked formula example must appear as one whole line.
    EXPECT_NE(Find(help, "( 3,14 * 3,17 * 3,17 ) / 18,125 + 19,25 /,52"), help.end());
}
