/*
 * Tests TZULEval::Evaluate, which reads an expression with decimal commas and fills an EvalResult
 * with an error code, an error position and the value. On success the value is compared through
 * GeneralNumberText, and on any error code the value must be 0. Floating-point faults do not come
 * back as codes: they leave Evaluate as EFloatError exceptions. LastExpression must hold the text
 * of the latest call.
 */
#include "engine/ZULEval.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// code 0 means success; position is where the error was found, and -1 occurs for a surplus ')' at
// the end.
struct Case {
    const char* text;
    int code;
    int position;
    const char* value; // general number form of the value, for code 0
};

void ExpectCase(const Case& c) {
    SCOPED_TRACE(std::string("text: ") + c.text);
    TZULEval eval;
    EvalResult r;
    // Filling in 99 shows that Evaluate writes Code and Position on every outcome, success
    // included.
    r.Code = 99;
    r.Position = 99;
    eval.Evaluate(c.text, r);
    EXPECT_EQ(r.Code, c.code);
    EXPECT_EQ(r.Position, c.position);
    if (c.code == 0) {
        EXPECT_EQ(GeneralNumberText(r.Value), c.value);
    } else {
        EXPECT_EQ(r.Value, 0);
    }
    EXPECT_EQ(eval.LastExpression, c.text);
}

} // namespace

// A group's result is printed at 15 digits and read back, so (1/3)*3 gives 0,999999999999999 while
// 1/3*3 gives 1. '.' is read as the decimal comma. A leading minus binds to its number before '^',
// so -2^2 is 4. Adjacent groups join their digits, so (2)(3) is 23.
TEST(Evaluate, ArithmeticAndNormalisation) {
    const Case cases[] = {
        {"2+3*4", 0, 0, "14"},
        {"(2+3)*4", 0, 0, "20"},
        {" 2 + 3 ", 0, 0, "5"},
        {",5+1", 0, 0, "1,5"},
        {"1.5", 0, 0, "1,5"},
        {"5-,5", 0, 0, "4,5"},
        {"3*,5", 0, 0, "1,5"},
        {"2*-3", 0, 0, "-6"},
        {"-2^2", 0, 0, "4"},
        {"2^-2", 0, 0, "0,25"},
        {"(1/3)*3", 0, 0, "0,999999999999999"},
        {"1/3*3", 0, 0, "1"},
        {"2/3", 0, 0, "0,666666666666667"},
        {"(0,00001)*2", 0, 0, "2E-5"}, // the group is printed as 1E-5 and read back
        {"(2)(3)", 0, 0, "23"},
        {"5)(3", 0, 0, "53"},
        {"2-(0-5)", 0, 0, "7"},
        {"2^(0-1)", 0, 0, "0,5"},
        {"( 3,14 * 3,17 * 3,17 ) / 18,125 + 19,25 /,52", 0, 0, "38,7601160657825"},
        {"999999999999999,9", 0, 0, "1E15"},
        {"123456789012345678", 0, 0, "1,23456789012346E17"},
    };
    for (const Case& c : cases) {
        ExpectCase(c);
    }
}

// Within one group, '^', '/' and '-' work left to right: (2^3^2) is (2^3)^2 = 64, and (8/2*4) is
// 16. Code 3 is division by zero. Code 8 is a group that does not reduce to one number.
TEST(Evaluate, FlatGroupsFollowThePassOrder) {
    const Case cases[] = {
        {"(2^3^2)", 0, 0, "64"},
        {"(-2^2)", 0, 0, "4"},
        {"(2^-1)", 0, 0, "0,5"},
        {"(0-2^2)", 0, 0, "-4"},
        {"(8/2*4)", 0, 0, "16"},
        {"(8*2/4)", 0, 0, "4"},
        {"(8/4/2)", 0, 0, "1"},
        {"(10-3-2)", 0, 0, "5"},
        {"(10-2+3-1)", 0, 0, "10"},
        {"(3,-5)", 0, 0, "-5"},
        {"(2^0,5)", 0, 0, "1,4142135623731"},
        {"(0^0)", 0, 0, "1"},
        {"(0^2)", 0, 0, "0"},
        {"(5/0*3)", 3, 0, nullptr},
        {"1/0", 3, 0, nullptr},
        {"(5+)", 8, 0, nullptr},
        {"(5-)", 8, 0, nullptr},
        {"(1,2,3)", 8, 0, nullptr},
        {"(5+1,2,3)", 8, 0, nullptr},
        {"()", 8, 0, nullptr},
        {" ", 8, 0, nullptr},
    };
    for (const Case& c : cases) {
        ExpectCase(c);
    }
}

// The codes match the named constants used in EverySingleByte: "^" gives 12 as evCaretFirst, "x5"
// gives 4 as evBadCharacter, and "(2+3" gives 7 as evBrackets.
TEST(Evaluate, CheckErrorsAndTheirPositions) {
    const Case cases[] = {
        {"", 1, 0, nullptr},
        {"5- 3", 6, 1, nullptr},
        {"5--3", 6, 1, nullptr},
        {"3-", 5, 1, nullptr},
        {"3a", 4, 1, nullptr},
        {"a+", 5, 1, nullptr},
        {"*5", 5, 0, nullptr},
        {"*5+", 5, 0, nullptr},
        {"^5", 12, 0, nullptr},
        {"^", 12, 0, nullptr},
        {"5^", 10, 1, nullptr},
        {"5+", 5, 1, nullptr},
        {"5,", 5, 1, nullptr},
        {"5,*3", 5, 2, nullptr},
        {"2(3)", 7, 1, nullptr},
        {"(2)3", 7, 2, nullptr},
        {"(2+3", 7, 0, nullptr},
        {"2+3)", 7, -1, nullptr},
        {"x5", 4, 0, nullptr},
        {"5\xD7"
         "3",
         4, 1, nullptr},
    };
    for (const Case& c : cases) {
        ExpectCase(c);
    }
}

// In "5))+((3" the error is at position 2, the second ')'.
TEST(Evaluate, BracketsTheReductionCannotResolve) {
    const Case cases[] = {
        {"5))+((3", 7, 2, nullptr}, // the second ')' closes a group that was never opened
        {"1)+(2))+((3", 7, 6, nullptr},
        {"5)+(3", 8, 0, nullptr},        // reduces to 5+3, which is not one number
        {"(10^4000)(5)", 8, 0, nullptr}, // 1E40005 lies beyond the extended range
    };
    for (const Case& c : cases) {
        ExpectCase(c);
    }
}

// The text "1+1+..." is padded with leading zeros to exactly the given length. For 254 that is one
// '0' and 127 ones, and (254 - 1 + 1) / 2 = 127. Up to 255 characters are evaluated, while longer
// text fails with code 2 at position 0.
TEST(Evaluate, LengthLimit) {
    for (std::size_t length : {254u, 255u, 256u, 257u}) {
        SCOPED_TRACE(length);
        AnsiString text = "1";
        while (text.size() + 2 <= length) {
            text += "+1";
        }
        text.insert(0, length - text.size(), '0');
        ASSERT_EQ(text.size(), length);
        TZULEval eval;
        EvalResult r;
        eval.Evaluate(text, r);
        if (length <= 255) {
            EXPECT_EQ(r.Code, 0);
            EXPECT_EQ(r.Value, static_cast<Extended>((text.size() - text.find('1') + 1) / 2));
        } else {
            EXPECT_EQ(r.Code, 2);
            EXPECT_EQ(r.Position, 0);
        }
    }
}

// 127 nested groups are accepted.
TEST(Evaluate, DeepNestingAndTheWorstCaseBuffer) {
    TZULEval eval;
    EvalResult r;
    eval.Evaluate(AnsiString(127, '(') + "1" + AnsiString(127, ')'), r);
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Value, 1);

    // Every comma of ",,,..." after an operator grows the buffer: the most it can take.
    AnsiString commas = "1";
    // This gives "1" followed by 127 "+," pairs, 255 characters in all.
    while (commas.size() + 2 <= 255) {
        commas += "+,";
    }
    eval.Evaluate(commas, r);
    EXPECT_EQ(r.Code, 5); // ends with ','
}

// Each byte is evaluated alone. Any byte not listed must give evBadCharacter at position 0, and a
// lone ')' reports position -1.
TEST(Evaluate, EverySingleByte) {
    TZULEval eval;
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        SCOPED_TRACE(b);
        EvalResult r;
        eval.Evaluate(AnsiString(1, c), r);
        int code = evBadCharacter;
        int position = 0;
        if (c >= '0' && c <= '9') {
            code = 0;
        } else if (c == ' ') {
            code = evBadNumber;
        } else if (c == '.') {
            code = 0; // a lone decimal comma reads as 0
        } else if (c == '(') {
            code = evBrackets;
        } else if (c == ')') {
            code = evBrackets;
            position = -1;
        } else if (c == '*' || c == '+' || c == '/' || c == ',' || c == '-') {
            code = evOperatorMisplaced;
        } else if (c == '^') {
            code = evCaretFirst;
        }
        EXPECT_EQ(r.Code, code);
        EXPECT_EQ(r.Position, position);
        if (code == 0) {
            EXPECT_EQ(r.Value, c == '.' ? 0 : c - '0');
        }
    }
}

// Each fault carries a kind and a fixed message text for that kind.
TEST(Evaluate, FloatingPointFaultsLeaveAsExceptions) {
    struct Fault {
        const char* text;
        EFloatError::Kind kind;
        const char* message;
    };
    const Fault faults[] = {
        {"(-8^0,5)", EFloatError::Kind::InvalidOperation, "Ung\xFCltige Gleitkommaoperation"},
        {"(0^-1)", EFloatError::Kind::DivisionByZero, "Gleitkommadivision durch Null"},
        {"0^-0,5", EFloatError::Kind::DivisionByZero, "Gleitkommadivision durch Null"},
        {"(10^5000)", EFloatError::Kind::Overflow,
         "Gleitkomma\xFC"
         "berlauf"},
        {"10^-5000", EFloatError::Kind::Overflow,
         "Gleitkomma\xFC"
         "berlauf"},
        {"10^4932*10", EFloatError::Kind::Overflow,
         "Gleitkomma\xFC"
         "berlauf"},
        {"10^4932+10^4932", EFloatError::Kind::Overflow,
         "Gleitkomma\xFC"
         "berlauf"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.text);
        TZULEval eval;
        EvalResult r;
        try {
            eval.Evaluate(f.text, r);
            ADD_FAILURE() << "no fault";
        } catch (const EFloatError& e) {
            EXPECT_EQ(e.kind(), f.kind);
            EXPECT_STREQ(e.what(), f.message);
        }
    }
}

// Values right at the top and bottom of the extended range must come out without a fault.
TEST(Evaluate, EndsOfTheExtendedRange) {
    const Case cases[] = {
        {"10^4932", 0, 0, "1E4932"}, // finite: the unused last square must not overflow
        {"(10^4931)/10^19", 0, 0, "1E4912"},
        {"1/10^4931", 0, 0, "1E-4931"},
        {"1/10^4931/10^4931", 0, 0, "0"}, // underflow is not a fault
        {"(2^16383)*1,9", 0, 0, "1,13024492058937E4932"},
    };
    for (const Case& c : cases) {
        ExpectCase(c);
    }
    TZULEval eval;
    EvalResult r;
    eval.Evaluate("1/10^4931/10^19", r); // a denormal result
    EXPECT_EQ(r.Code, 0);
    EXPECT_GT(r.Value, 0);
    // A denormal result is positive but below the smallest normal value.
    EXPECT_LT(r.Value, std::numeric_limits<Extended>::min());
}

// Any text either evaluates, fails with a code, or raises a floating-point fault; nothing else
// escapes and nothing is read out of bounds (the sanitizer build runs this too).
TEST(Evaluate, RandomTextsNeverEscape) {
    // sizeof - 1 leaves out the terminating NUL. 'E' and 'a' add exponent-like and bad characters.
    const char alphabet[] = "0123456789,.()+-*/^ Ea";
    // A fixed seed repeats the same texts on every run.
    std::mt19937 rng(7);
    TZULEval eval;
    for (int i = 0; i < 20000; ++i) {
        // Lengths of 0 to 299 run past the 255-character limit, so the length error is hit as
        // well.
        AnsiString text(rng() % 300, ' ');
        for (char& c : text) {
            c = alphabet[rng() % (sizeof alphabet - 1)];
        }
        EvalResult r;
        try {
            eval.Evaluate(text, r);
        } catch (const EFloatError&) {
            continue;
        }
        ASSERT_LE(r.Code, 12) << text;
        ASSERT_GE(r.Position, -1) << text;
        // Empty text allows only position 0 or -1, which is why the bound is at least 1.
        ASSERT_LT(r.Position, static_cast<int>(std::max<std::size_t>(text.size(), 1))) << text;
    }
}

// CountChar counts from the first character through index n inclusive. With n = 5 it sees
// "(1+(2)", which holds one ')'.
TEST(Evaluate, CountChar) {
    const char buffer[] = "(1+(2))";
    EXPECT_EQ(TZULEval::CountChar('(', buffer, 6), 2);
    EXPECT_EQ(TZULEval::CountChar(')', buffer, 5), 1);
    EXPECT_EQ(TZULEval::CountChar('x', buffer, 6), 0);
}
