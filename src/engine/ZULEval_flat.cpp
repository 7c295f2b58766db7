// Evaluation of one bracket group without inner brackets, and the power function.
// Precedence comes from the order of the passes (^ / * - +), each left to right.

#include "engine/ZULEval.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// b^n for n >= 1 by squaring on the base-2 digits of n. The running square is not squared
// past the highest digit: that square is never used and would overflow for 10^4932.
Extended IntegerPower(Extended base, std::uint32_t n) {
    Extended result = 1;
    Extended square = base;
    while (true) {
        if (n & 1u) {
            result = CheckedResult(result * square);
        }
        n >>= 1;
        if (n == 0) {
            return result;
        }
        square = CheckedResult(square * square);
    }
}

bool IsOperator(char c) {
    return c == '*' || c == '+' || c == '/' || c == '^';
}

} // namespace

Extended CheckedResult(Extended result) {
    if (std::isnan(result)) {
        throw EFloatError(EFloatError::Kind::InvalidOperation);
    }
    if (std::isinf(result)) {
        throw EFloatError(EFloatError::Kind::Overflow);
    }
    return result;
}

Extended Power(Extended base, Extended exponent) {
    if (exponent == 0) {
        return 1;
    }
    if (base == 0 && exponent > 0) {
        return 0;
    }
    const Extended magnitude = std::fabs(exponent);
    if (std::trunc(exponent) == exponent && magnitude <= 2147483647.0L) {
        const Extended power = IntegerPower(base, static_cast<std::uint32_t>(magnitude));
        if (exponent > 0) {
            return power;
        }
        if (power == 0) {
            throw EFloatError(EFloatError::Kind::DivisionByZero);
        }
        return CheckedResult(1 / power);
    }
    if (base < 0) {
        throw EFloatError(EFloatError::Kind::InvalidOperation);
    }
    if (base == 0) {
        throw EFloatError(EFloatError::Kind::DivisionByZero); // ln 0
    }
    return CheckedResult(std::exp(CheckedResult(exponent * std::log(base))));
}

void TZULEval::EvaluateFlat(const AnsiString& group, EvalResult& result) {
    result = EvalResult{};
    const std::size_t size = group.size();
    if (size < 3) {
        result.Code = evBadNumber;
        return;
    }

    std::vector<EvalToken> tokens;
    tokens.reserve(size);
    AnsiString number;
    const auto flushNumber = [&] {
        EvalToken token;
        token.IsNumber = 1;
        if (!ReadNumber(number, token.Value)) {
            result.Code = evBadNumber;
        }
        tokens.push_back(token);
        number.clear();
    };

    for (std::size_t i = 1; i + 1 < size; ++i) {
        const char c = group[i];
        const auto before = static_cast<unsigned char>(group[i - 1]);
        if (c == '-' && (before == '^' || before < '0')) {
            number.assign(1, '-'); // a sign belongs to the number, replacing what it held
        } else if (IsOperator(c) || c == '-') {
            flushNumber();
            EvalToken op;
            op.Op = c;
            tokens.push_back(op);
        } else if (c == ',' || (c >= '0' && c <= '9')) {
            number += c;
        } else if (c == 'E') {
            number += c;
            if (group[i + 1] == '-') {
                number += '-';
                ++i;
            }
        }
    }
    flushNumber();
    if (result.Code == evBadNumber) {
        return;
    }

    // The list alternates number, operator, number; each pass folds one operator from the
    // left, which is the same as taking its leftmost occurrence again and again. The folded
    // list is built in place: tokens[0..last] is what the pass has kept so far, and it never
    // reaches the pair being read.
    static constexpr std::array<char, 5> kPasses = {'^', '/', '*', '-', '+'};
    for (char pass : kPasses) {
        std::size_t last = 0;
        for (std::size_t i = 1; i + 1 < tokens.size(); i += 2) {
            const EvalToken op = tokens[i];
            EvalToken right = tokens[i + 1];
            if (op.Op != pass) {
                tokens[++last] = op;
                tokens[++last] = right;
                continue;
            }
            const Extended left = tokens[last].Value;
            switch (pass) {
            case '^':
                right.Value = Power(left, right.Value);
                break;
            case '/':
                if (right.Value == 0) {
                    result.Code = evDivisionByZero;
                } else {
                    right.Value = CheckedResult(left / right.Value);
                }
                break;
            case '*':
                right.Value = CheckedResult(left * right.Value);
                break;
            case '-':
                right.Value = CheckedResult(left - right.Value);
                break;
            default:
                right.Value = CheckedResult(left + right.Value);
                break;
            }
            tokens[last] = right;
        }
        tokens.resize(last + 1);
    }
    if (result.Code == evOk) {
        result.Value = tokens[0].Value;
    }
}
