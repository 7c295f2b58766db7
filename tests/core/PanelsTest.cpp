/*
 * Tests the percent and fixed-value panels. PercentPanelTexts gives the percent part and the gross
 * or net amount from the input-line amount and a rate. FixedPanelTexts applies one of the fixed
 * operations with a typed value, and PercentSummaryText builds a three-line summary. Numbers are
 * read as the double nearest to their decimal text, computed in doubles and formatted to the
 * chosen decimals. A result beyond the double range raises EFloatError with kind Overflow instead
 * of giving text.
 */
#include "core/Panels.h"

#include "engine/ZULEval.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

PercentInputs Percent(const AnsiString& amount, double rate, bool included, int decimals) {
    PercentInputs in;
    in.Amount = amount;
    in.Rate = rate;
    in.RateIncluded = included;
    in.Decimals = decimals;
    return in;
}

// The operation is an index; besides the fo constants the tests pass an unknown one.
FixedInputs Fixed(const AnsiString& amount, const AnsiString& fixedValue, int operation,
                  int decimals) {
    FixedInputs in;
    in.Amount = amount;
    in.FixedValueText = fixedValue;
    in.FixedOperationIndex = operation;
    in.Decimals = decimals;
    return in;
}

} // namespace

// Gross adds the part, so 100 at 19 gives 19 and 119. Net takes the part out of an amount that
// includes it, so 119 gives 19 and 100. At 0 decimals ties go to even: 10 at 15 has a part of 1,5,
// shown as 2, and 11,5 is shown as 12. An expression or an empty line counts as 0.
TEST(PercentPanelTexts, PercentPartAndNetOrGross) {
    const struct {
        const char* name;
        PercentInputs in;
        const char* part;
        const char* lead;
        const char* amount;
    } cases[] = {
        {"gross", Percent("100", 19, false, 2), "19,00", "brutto =", "119,00"},
        {"net", Percent("119", 19, true, 2), "19,00", "netto =", "100,00"},
        {"grouped gross", Percent("1000", 19, false, 2), "190,00", "brutto =", "1.190,00"},
        {"amount with thousands separator", Percent("1.190,00", 19, false, 2), "226,10",
         "brutto =", "1.416,10"},
        {"fractional rate", Percent("10", 7.5, false, 3), "0,750", "brutto =", "10,750"},
        {"no decimals ties to even", Percent("10", 15, false, 0), "2", "brutto =", "12"},
        {"expression counts as 0", Percent("2+3", 19, false, 2), "0,00", "brutto =", "0,00"},
        {"empty line counts as 0", Percent("", 19, true, 2), "0,00", "netto =", "0,00"},
        // At 14 decimals the double arithmetic and its order of operations show.
        {"net in doubles", Percent("1000", 19, true, 14), "159,66386554621840",
         "netto =", "840,33613445378160"},
        {"gross in doubles", Percent("1234,56", 7.5, false, 14), "92,59200000000000",
         "brutto =", "1.327,15200000000004"},
        // The amount is the double nearest to its decimals; reading it into the extended
        // format first and rounding that to a double misses it for these.
        {"net of a double-rounding amount", Percent("0,640403", 19, true, 14), "0,10224921848739",
         "netto =", "0,53815378151260"},
        {"net of a round amount", Percent("58,949268", 19, true, 14), "9,41206800000000",
         "netto =", "49,53720000000000"},
        {"part of a double-rounding amount", Percent("2,5599383", 19, true, 14), "0,40872964453782",
         "netto =", "2,15120865546218"},
        {"gross of a double-rounding amount", Percent("52,2925103", 19, false, 14),
         "9,93557695700000", "brutto =", "62,22808725700000"},
        {"nearest double shows its own digits", Percent("538,647672", 19, false, 14),
         "102,34305767999999", "brutto =", "640,99072967999996"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PercentTexts t = PercentPanelTexts(c.in);
        EXPECT_EQ(t.PercentPart, c.part);
        EXPECT_EQ(t.AmountLead, c.lead);
        EXPECT_EQ(t.PercentAmount, c.amount);
    }
}

// Spaces and points are removed before the fixed value is read, so "1.000" counts as 1000.
// FixedValue comes back in the edit's own form: "2,555" is rounded to "2,56", while "1.000" and "
// 2 " stay as typed. A zero, empty, letter or expression value gives an empty outcome, and
// operation index 7 gives 0.
TEST(FixedPanelTexts, FixedValueOutcome) {
    const struct {
        const char* name;
        FixedInputs in;
        const char* outcome;
        const char* fixedValue;
    } cases[] = {
        {"multiply", Fixed("100", "1,19", foMultiply, 2), "119,00", "1,19"},
        {"divide", Fixed("10", "3", foDivide, 4), "3,3333", "3"},
        {"add rounds half away", Fixed("10", "2,555", foAdd, 2), "12,56", "2,56"},
        {"subtract", Fixed("10", "4", foSubtract, 2), "6,00", "4"},
        {"thousands separator read, kept in the edit", Fixed("5", "1.000", foAdd, 2), "1.005,00",
         "1.000"},
        {"spaces removed for reading", Fixed("5", " 2 ", foMultiply, 0), "10", " 2 "},
        {"input line without number counts as 0", Fixed("abc", "3", foSubtract, 2), "-3,00", "3"},
        {"unknown operation gives 0", Fixed("5", "3", 7, 2), "0,00", "3"},
        // Both numbers are the doubles nearest to their decimals; reading them into the
        // extended format first and rounding that to a double misses these.
        {"double-rounding amount", Fixed("17,681616", "3", foMultiply, 14), "53,04484800000000",
         "3"},
        {"double-rounding fixed value", Fixed("3", "17,681616", foMultiply, 14),
         "53,04484800000000", "17,681616"},
        {"sum of a double-rounding amount", Fixed("73,840916", "1,1", foAdd, 14),
         "74,94091600000000", "1,1"},
        {"nearest double shows its own digits", Fixed("22,227271", "3", foMultiply, 14),
         "66,68181299999999", "3"},
        // At the ends of the double range every figure stays as it was.
        {"largest double", Fixed("1,7976931348623157E308", "1", foMultiply, 0),
         "1,79769313486232E308", "1"},
        {"below the smallest double counts as 0", Fixed("1E-400", "2", foAdd, 2), "2,00", "2"},
        {"zero shows nothing", Fixed("10", "0", foDivide, 2), "", "0"},
        {"empty shows nothing", Fixed("10", "", foDivide, 2), "", ""},
        {"letters show nothing", Fixed("10", "abc", foAdd, 2), "", "abc"},
        {"expression shows nothing",
         Fixed("10",
               "2\xD7"
               "3",
               foAdd, 2),
         "",
         "2\xD7"
         "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FixedTexts t = FixedPanelTexts(c.in);
        EXPECT_EQ(t.FixedOutcome, c.outcome);
        EXPECT_EQ(t.FixedValue, c.fixedValue);
    }
}

// A result beyond the double range is reported like an overflow in the engine, never shown
// as a caption.
TEST(PanelTexts, OverflowIsAFloatingPointFault) {
    // Each call is wrapped so the table holds one type; only whether it throws matters, so the
    // returned texts are discarded.
    const auto fixed = [](FixedInputs in) { return [in] { FixedPanelTexts(in); }; };
    const auto percent = [](PercentInputs in) { return [in] { PercentPanelTexts(in); }; };
    const struct {
        const char* name;
        std::function<void()> compute;
    } cases[] = {
        {"multiply", fixed(Fixed("1E300", "1E300", foMultiply, 2))},
        {"divide", fixed(Fixed("1E300", "1E-300", foDivide, 2))},
        {"add", fixed(Fixed("1,7E308", "1,7E308", foAdd, 2))},
        {"subtract", fixed(Fixed("-1,7E308", "1,7E308", foSubtract, 2))},
        {"percent part", percent(Percent("1E308", 1000, false, 2))},
        {"gross", percent(Percent("1,7E308", 19, false, 2))},
        // Numbers the input line holds that no double can.
        {"amount beyond the double range, percent", percent(Percent("1E4932", 19, false, 2))},
        {"amount beyond the double range, net", percent(Percent("-1E309", 19, true, 2))},
        {"amount beyond the double range, fixed", fixed(Fixed("1E4932", "2", foAdd, 2))},
        {"fixed value beyond the double range", fixed(Fixed("1", "1E400", foMultiply, 2))},
        {"summary", [] { PercentSummaryText(Percent("1E4932", 19, false, 2), "19,00"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // A call that returns normally fails the case, and a caught fault must be of kind
            // Overflow.
            c.compute();
            ADD_FAILURE() << "no EFloatError";
        } catch (const EFloatError& fault) {
            EXPECT_EQ(fault.kind(), EFloatError::Kind::Overflow);
        }
    }
}

// Spaces and points go, and \xD7 becomes '*', while a plain 'x' stays.
TEST(CleanFixedValue, DropsSpacesAndPoints) {
    EXPECT_EQ(CleanFixedValue(" 1.000 \xD7 2"), "1000*2");
    EXPECT_EQ(CleanFixedValue("2x3"), "2x3");
}

// The lines are joined with \r\n: net, then "+ part [rate%]", then gross. The rate text is passed
// in already formatted. An amount of 119 with the rate included gives the same three lines as 100
// without.
TEST(PercentSummaryText, NetPartAndGrossOnThreeLines) {
    EXPECT_EQ(PercentSummaryText(Percent("100", 19, false, 2), "19,00"),
              "100,00 [netto]\r\n+ 19,00 [19,00%]\r\n119,00 [brutto]");
    EXPECT_EQ(PercentSummaryText(Percent("119", 19, true, 2), "19,00"),
              "100,00 [netto]\r\n+ 19,00 [19,00%]\r\n119,00 [brutto]");
    EXPECT_EQ(PercentSummaryText(Percent("1.000,00", 7.5, false, 2), "7,50"),
              "1.000,00 [netto]\r\n+ 75,00 [7,50%]\r\n1.075,00 [brutto]");
}
