#include "storage/SettingsLoad.h"

#include "SettingsPrinter.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

const TWindowFacts kScreen1920{1920, 484, 22};

// The window as it is when loading starts: created, shown, nothing loaded yet.
TSettingsValues Before() {
    TSettingsValues state;
    state.Left = 100;
    state.Top = 100;
    state.Width = 484;
    state.Height = 60;
    state.InputFontSize = 8;
    state.UseTransparency = true;
    state.CopyResultToClipboard = false;
    state.FixedValueOperation = 0;
    return state;
}

// What a user stored: everything away from the defaults.
TSettingsValues Stored() {
    TSettingsValues values;
    values.Left = 200;
    values.Top = 300;
    values.Width = 600;
    values.Height = 80;
    values.BigWindow = false;
    values.Color = 0xFF0000;
    values.UseTransparency = false;
    values.InputFontSize = 20;
    values.DecimalPlaces = 2;
    values.ShowInTaskbar = true;
    values.PercentRate = 7;
    values.PercentPanel = true;
    values.CopyResultToClipboard = false;
    values.NoSelectAfterCalc = true;
    values.CopyWithFormula = false;
    values.FixedValue = "12,5";
    values.FixedValueOperation = 3;
    values.PadDecimalsWithZeros = false;
    return values;
}

TSettingsValues FirstStart(const TSettingsValues& before, int widthBefore) {
    TSettingsValues expected = before;
    expected.Left = 1920 - widthBefore - 32;
    expected.Top = 32;
    expected.Width = 484;
    expected.Height = 22;
    expected.BigWindow = true;
    expected.Color = 0x0045FF;
    expected.InputFontSize = 12;
    expected.DecimalPlaces = 14;
    expected.ShowInTaskbar = false;
    expected.PercentRate = 19;
    expected.PercentPanel = false;
    expected.CopyResultToClipboard = true;
    expected.NoSelectAfterCalc = false;
    expected.CopyWithFormula = true;
    return expected;
}

} // namespace

TEST(ScreenWidthGuard, MovesOnlyWindowsPastTheRightEdge) {
    const struct {
        std::int32_t left, width;
        int screen;
        std::int64_t expected;
    } cases[] = {
        {1435, 484, 1920, 1435}, // right edge at 1919 + 1 = 1920: stays
        {1436, 484, 1920, 1380}, // one pixel further: moved to 1920 - 484 - 56
        {1500, 484, 1920, 1380},
        {-300, 484, 1920, -300},      // no guard on the left
        {INT32_MAX, 484, 1920, 1380}, // damaged numbers must not overflow
        {INT32_MAX, INT32_MAX, 1920, 1920 - std::int64_t{INT32_MAX} - 56},
        // A second monitor right of a 1920-wide one: its own right edge counts.
        {3000, 484, 3840, 3000},
        {3500, 484, 3840, 3300},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenWidthGuard(c.left, c.width, c.screen), c.expected)
            << c.left << " + " << c.width;
    }
}

TEST(ResolveLoadedSettings, NoFileGivesTheFirstStartWindow) {
    const TSettingsValues state = ResolveLoadedSettings(Before(), std::nullopt, kScreen1920);
    EXPECT_EQ(state, FirstStart(Before(), 484));
    EXPECT_EQ(state.Left, 1404);
}

TEST(ResolveLoadedSettings, ACompleteFileIsTakenWithTheGuardAndMinimumWidth) {
    TSettingsValues stored = Stored();
    stored.Left = 1700;
    stored.Width = 300;
    const TSettingsValues state =
        ResolveLoadedSettings(Before(), TSettingsRead{stored, kSettingsValueCount}, kScreen1920);

    TSettingsValues expected = stored;
    expected.Left = 1920 - 300 - 56; // guarded with the stored width...
    expected.Width = 484;            // ...then widened to the minimum
    EXPECT_EQ(state, expected);
}

TEST(ResolveLoadedSettings, DefaultsCoverWhatTheyCoverAfterAPartialRead) {
    const TSettingsValues stored = Stored();
    // Cut after value 9: position, mode, colour and font size were read, but the defaults
    // replace them; only the transparency flag keeps the file's value. The default position
    // counts from the width the file had set.
    TSettingsValues afterNine = FirstStart(Before(), 600);
    afterNine.UseTransparency = false;
    // Cut after value 18: everything the defaults do not cover keeps the file's value.
    TSettingsValues afterEighteen = FirstStart(Before(), 600);
    afterEighteen.UseTransparency = false;
    afterEighteen.FixedValue = "12,5";
    afterEighteen.FixedValueOperation = 3;
    // Cut before the colour: the file's bounds were never applied.
    const TSettingsValues afterSix = FirstStart(Before(), 484);

    const struct {
        int valuesRead;
        TSettingsValues expected;
    } cases[] = {
        {0, FirstStart(Before(), 484)}, {6, afterSix}, {9, afterNine}, {18, afterEighteen}};
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveLoadedSettings(Before(), TSettingsRead{stored, c.valuesRead}, kScreen1920),
                  c.expected)
            << c.valuesRead;
    }
}

// A later version writes its new values after the 19: this version keeps the 19 from such a
// file, while a file that lacks one of the 19 still falls back to the first-start values.
TEST(ResolveLoadedSettings, ValuesAfterTheNineteenKeepThemAndFewerFallBack) {
    const std::string file = EncodeSettings(Stored());
    const TSettingsValues complete =
        ResolveLoadedSettings(Before(), TSettingsRead{Stored(), kSettingsValueCount}, kScreen1920);
    TSettingsValues lastMissing = FirstStart(Before(), 600);
    lastMissing.UseTransparency = false;
    lastMissing.FixedValue = "12,5";
    lastMissing.FixedValueOperation = 3;

    const struct {
        const char* name;
        std::string bytes;
        TSettingsValues expected;
    } cases[] = {
        {"the 19 alone", file, complete},
        {"an integer after them", file + std::string("\x02\x07", 2), complete},
        {"a boolean and a string after them",
         file + std::string("\x09\x06\x03"
                            "abc",
                            6),
         complete},
        {"a float after them", file + std::string("\x05\0\0\0\0\0\0\0\x98\x03\x40", 11), complete},
        {"a value this version cannot read after them", file + std::string("\x7F\xFF", 2),
         complete},
        {"the last of the 19 missing", file.substr(0, file.size() - 1), lastMissing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.bytes);
        const TSettingsRead read = ReadSettings(in);
        EXPECT_EQ(read.Complete(), c.expected == complete);
        EXPECT_EQ(ResolveLoadedSettings(Before(), read, kScreen1920), c.expected);
    }
}
