/*
 * Tests TForm_PListe's log text: a new window holds one empty line, and InsertLogLine puts each
 * line above the earlier ones. The title reports that nothing is saved yet, and Windows-1252 bytes
 * come back unchanged.
 */
#include "perslist/Form_PListe.h"

#include <gtest/gtest.h>

TEST(LogWindowText, NewestLineFirstAboveTheInitialEmptyLine) {
    TForm_PListe log;
    EXPECT_EQ(log.LogLines(), std::vector<AnsiString>{""});
    log.InsertLogLine("2+3 = 5 [Genauigkeit: 14 Stellen]");
    log.InsertLogLine("5*2 = 10 [Genauigkeit: 14 Stellen]");
    EXPECT_EQ(log.LogLines(), (std::vector<AnsiString>{"5*2 = 10 [Genauigkeit: 14 Stellen]",
                                                       "2+3 = 5 [Genauigkeit: 14 Stellen]", ""}));
    EXPECT_EQ(log.windowTitle(), "noch nicht gespeichert!");
}

TEST(LogWindowText, KeepsWindows1252Bytes) {
    TForm_PListe log;
    log.InsertLogLine("2\xD7"
                      "3 = 6");
    EXPECT_EQ(log.LogLines().front(), "2\xD7"
                                      "3 = 6");
}
