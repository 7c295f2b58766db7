/*
 * Checks the text of the desktop launcher file: how a program path becomes the Exec value, and the
 * whole entry built from name, path, comment, icon and window class.
 */
#include "windows/infohelp/DesktopEntry.h"

#include <gtest/gtest.h>

// Quoting is needed for a space, quote, backslash, dollar, backtick, single quote, semicolon,
// ampersand, tab or line feed. Inside the quotes a quote, backslash, dollar or backtick gets a
// backslash, and every backslash is then doubled, so the quote in /opt/a"b/zc comes out with two
// backslashes before it. A percent sign is doubled whether quoted or not, and UTF-8 bytes pass
// unchanged.
TEST(DesktopExecArgument, QuotesEscapesAndDoublesAsTheLauncherRulesAsk) {
    const struct {
        const char* name;
        std::string path;
        std::string exec;
    } cases[] = {
        {"plain path", "/usr/bin/zephcalc", "/usr/bin/zephcalc"},
        {"space", "/opt/Zeph Calc/zephcalc", R"("/opt/Zeph Calc/zephcalc")"},
        {"double quote", "/opt/a\"b/zc", R"("/opt/a\\"b/zc")"},
        {"backslash", "/opt/a\\b/zc", R"("/opt/a\\\\b/zc")"},
        {"dollar", "/opt/$HOME/zc", R"("/opt/\\$HOME/zc")"},
        {"backtick", "/opt/`id`/zc", R"("/opt/\\`id\\`/zc")"},
        {"single quote needs quotes only", "/opt/it's/zc", R"("/opt/it's/zc")"},
        {"semicolon and ampersand", "/opt/a;b&c/zc", R"("/opt/a;b&c/zc")"},
        {"percent is doubled", "/opt/100%/zc", "/opt/100%%/zc"},
        {"percent inside quotes", "/opt/1 %/zc", R"("/opt/1 %%/zc")"},
        {"tab", "/opt/a\tb/zc", R"("/opt/a\tb/zc")"},
        {"line feed", "/opt/a\nb/zc", R"("/opt/a\nb/zc")"},
        {"umlaut in UTF-8", "/home/jörg/zc", "/home/jörg/zc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopExecArgument(c.path), c.exec) << c.name;
    }
}

// The comment's line feed must come out as the two characters backslash and n, so the entry keeps
// exactly one line per key; Exec is quoted because the path holds a space.
TEST(DesktopEntryText, IsAnApplicationEntryWithOneLinePerKey) {
    const std::string text = DesktopEntryText({"ZephCalc", "/opt/Zeph Calc/zephcalc",
                                               "Zephyrzahlwerk\nhttps://x.example", "/i/z.png",
                                               "example.zephcalc.ZephCalc"});
    EXPECT_EQ(text, "[Desktop Entry]\n"
                    "Type=Application\n"
                    "Version=1.0\n"
                    "Name=ZephCalc\n"
                    "Comment=Zephyrzahlwerk\\nhttps://x.example\n"
                    "Exec=\"/opt/Zeph Calc/zephcalc\"\n"
                    "Icon=/i/z.png\n"
                    "Terminal=false\n"
                    "StartupWMClass=example.zephcalc.ZephCalc\n");
}
