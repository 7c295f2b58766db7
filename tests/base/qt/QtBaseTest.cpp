/*
 * Tests the Qt boundary: AnsiString converts to QString and back through the code page byte for
 * byte, characters outside it become '?', TColor values turn into QColor with clNone invalid, and
 * a missing font family gives way to the named fallback.
 */
#include "base/qt/QtBase.h"

#include "base/qt/FontFamily.h"

#include <gtest/gtest.h>

TEST(QtBase, StringsCrossTheWidgetBoundaryByteForByte) {
    // The literal is split after \xD7 because a hex escape takes every following hex digit, so
    // \xD73 would be read as one escape.
    const AnsiString text = "2\xD7"
                            "3 \x97 Wurzel aus (\xB2)";
    const QString q = ToQString(text);
    EXPECT_EQ(q, QString::fromUtf8("2×3 — Wurzel aus (²)"));
    EXPECT_EQ(ToAnsi(q), text);
    EXPECT_EQ(ToAnsi(QString::fromUtf8("π")), "?");
}

TEST(QtBase, Colours) {
    EXPECT_EQ(ToQColor(clBtnFace), QColor(240, 240, 240));
    EXPECT_EQ(ToQColor(RGBColor(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_FALSE(ToQColor(clNone).isValid());
}

TEST(FontFamily, TheWantedFamilyWhereTheSystemHasIt) {
    const struct {
        const char* wanted;
        const char* expected;
    } cases[] = {
        {"DejaVu Sans", "DejaVu Sans"},
        {"No Such Family Anywhere", "Liberation Mono"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AvailableFamily(QString::fromLatin1(c.wanted), QStringLiteral("Liberation Mono")),
                  QString::fromLatin1(c.expected))
            << c.wanted;
    }
}
