/*
 * Tests TZULEval's one-argument operations and the free function Power. A table wraps each member
 * operation, or RaiseToPower with a fixed exponent, into one Operation type. Each row runs on its
 * text with a fresh evaluator and checks the result code and position, and on code 0 also the
 * value as GeneralNumberText prints it. Further tests check that results keep full precision, that
 * overflowing results throw EFloatError instead of giving a code, and that Power is exact on
 * integer exponents.
 */
#include "engine/ZULEval.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Operation = std::function<void(TZULEval&, const AnsiString&, EvalResult&)>;

// Captures the member pointer by value, so rows naming different operations share one callable
// type.
Operation Unary(void (TZULEval::*op)(const AnsiString&, EvalResult&)) {
    return [op](TZULEval& e, const AnsiString& t, EvalResult& r) { (e.*op)(t, r); };
}

// Fixes the exponent in the closure, so the three-argument RaiseToPower fits the two-argument row
// signature.
Operation PowerOf(Extended exponent) {
    return [exponent](TZULEval& e, const AnsiString& t, EvalResult& r) {
        e.RaiseToPower(t, exponent, r);
    };
}

struct Case {
    const char* name;
    Operation op;
    const char* text;
    int code;
    // Expected Position. Rows with a non-zero code leave value null, because it is never compared.
    int position;
    const char* value; // 15 significant digits, for code 0
};

// exp(e * ln b) as the C library computes it at run time. The compiler folds the same
// expression on constants with exact rounding, which can differ in the last place.
Extended RealRoute(Extended base, Extended exponent) {
    volatile Extended b = base;
    volatile Extended e = exponent;
    return std::exp(e * std::log(b));
}

} // namespace

// Texts and values use a decimal comma, and angles are in degrees: sin 390 gives the same 0,5 as
// sin 30. The last two rows fail while evaluating the text itself, so the code and position come
// from the expression, such as position 1 for the dangling plus in 5+.
TEST(UnaryOperations, ValuesAndRangeChecks) {
    const Case cases[] = {
        {"root of 2+2", Unary(&TZULEval::SquareRoot), "2+2", 0, 0, "2"},
        {"root of 0", Unary(&TZULEval::SquareRoot), "0", 11, 0, nullptr},
        {"root of -4", Unary(&TZULEval::SquareRoot), "-4", 11, 0, nullptr},
        {"tan 45", Unary(&TZULEval::Tangent), "45", 0, 0, "1"},
        {"tan 89,999", Unary(&TZULEval::Tangent), "89,999", 0, 0, "57295,7795072645"},
        {"tan 90", Unary(&TZULEval::Tangent), "90", 9, 0, nullptr},
        {"tan -90", Unary(&TZULEval::Tangent), "-90", 9, 0, nullptr},
        {"tan 135", Unary(&TZULEval::Tangent), "135", 9, 0, nullptr},
        {"sin 30", Unary(&TZULEval::Sine), "30", 0, 0, "0,5"},
        {"sin 390", Unary(&TZULEval::Sine), "390", 0, 0, "0,5"},
        {"cos 60", Unary(&TZULEval::Cosine), "60", 0, 0, "0,5"},
        {"arctan 1", Unary(&TZULEval::ArcTangent), "1", 0, 0, "45"},
        {"arctan -1E20", Unary(&TZULEval::ArcTangent), "0-10^20", 0, 0, "-90"},
        {"1/x of 0", Unary(&TZULEval::Reciprocal), "0", 3, 0, nullptr},
        {"1/x of 4", Unary(&TZULEval::Reciprocal), "4", 0, 0, "0,25"},
        {"square of -3", Unary(&TZULEval::Square), "-3", 0, 0, "9"},
        {"2^10", PowerOf(10), "2", 0, 0, "1024"},
        {"4^0,5", PowerOf(0.5L), "4", 0, 0, "2"},
        {"2^-1", PowerOf(-1), "2", 0, 0, "0,5"},
        {"-8^3", PowerOf(3), "-8", 10, 0, nullptr},
        {"2^0", PowerOf(0), "2", 10, 0, nullptr},
        {"0^2", PowerOf(2), "0", 10, 0, nullptr},
        {"failed text keeps its code", Unary(&TZULEval::SquareRoot), "5+", 5, 1, nullptr},
        {"failed text, power", PowerOf(2), "(2", 7, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh evaluator for each row, so no state from an earlier row reaches the next.
        TZULEval eval;
        EvalResult r;
        c.op(eval, c.text, r);
        EXPECT_EQ(r.Code, c.code);
        EXPECT_EQ(r.Position, c.position);
        if (c.code == 0) {
            EXPECT_EQ(GeneralNumberText(r.Value), c.value);
        }
    }
}

TEST(UnaryOperations, KeepFullPrecision) {
    TZULEval eval;
    EvalResult r;
    // Exact comparisons: the root equals the long-double square root bit for bit. Raising 0 to 2
    // leaves Value 0, although the table reports code 10 for that case.
    eval.SquareRoot("2", r);
    EXPECT_EQ(r.Value, std::sqrt(2.0L)); // not rounded to 15 digits again
    eval.RaiseToPower("0", 2, r);
    EXPECT_EQ(r.Value, 0);
}

TEST(UnaryOperations, Faults) {
    TZULEval eval;
    EvalResult r;
    EXPECT_THROW(eval.Square("10^2467", r), EFloatError);
    EXPECT_THROW(eval.RaiseToPower("10", 5000, r), EFloatError);
    EXPECT_THROW(eval.RaiseToPower("10", -5000, r), EFloatError);
    EXPECT_THROW(eval.RaiseToPower("10", 1e4000L, r), EFloatError);
    EXPECT_NO_THROW(eval.RaiseToPower("10", -0.5L, r));
}

TEST(PowerFunction, IntegerAndRealRoutes) {
    struct Case {
        Extended base, exponent, expected;
    };
    const Case cases[] = {
        {0, 0, 1},
        {0, 3, 0},
        {-2, 3, -8},
        {-2, 2, 4},
        {2, -2, 0.25L},
        // The real route is exp(e * ln b), one unit in the last place from the square root
        // with some versions of the C library.
        {3, 0.5L, RealRoute(3, 0.5L)},
        {2, 62, 4611686018427387904.0L},
        {1, 3e9L, 1},
    };
    // EXPECT_EQ with no tolerance: the integer route must give 2^62 and 2^-2 exactly, and 0^0
    // gives 1.
    for (const Case& c : cases) {
        EXPECT_EQ(Power(c.base, c.exponent), c.expected)
            << static_cast<double>(c.base) << "^" << static_cast<double>(c.exponent);
    }
    EXPECT_THROW(Power(-1, 3e9L), EFloatError); // beyond the integer route: ln of a negative
}
