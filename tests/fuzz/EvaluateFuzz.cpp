// Feeds arbitrary texts to the engine: every operation must end with a code, a value or a
// floating-point fault, never a crash, a hang or a read outside the text. The first byte
// picks the operation, the rest is the text.
#include "engine/ZULEval.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const AnsiString text(reinterpret_cast<const char*>(data + 1), size - 1);
    TZULEval eval;
    EvalResult result;
    try {
        switch (data[0] % 9) {
        case 0:
            eval.Evaluate(text, result);
            break;
        case 1:
            eval.SquareRoot(text, result);
            break;
        case 2:
            eval.Tangent(text, result);
            break;
        case 3:
            eval.Sine(text, result);
            break;
        case 4:
            eval.Cosine(text, result);
            break;
        case 5:
            eval.ArcTangent(text, result);
            break;
        case 6:
            eval.Reciprocal(text, result);
            break;
        case 7:
            eval.Square(text, result);
            break;
        default:
            eval.RaiseToPower(text, static_cast<Extended>(data[0]) / 7 - 18, result);
            break;
        }
    } catch (const EFloatError&) {
        return 0;
    }
    if (result.Code > 12 || result.Position < -1 ||
        result.Position > static_cast<std::int32_t>(text.size())) {
        std::abort();
    }
    return 0;
}
