// ns per Evaluate on a short, a typical and a long bracket-heavy expression.
#include "engine/ZULEval.h"

#include <benchmark/benchmark.h>

namespace {

// 255 characters with 40 different bracket groups, so no group is reduced twice at once.
AnsiString LongExpression() {
    AnsiString text;
    for (int i = 0; i < 40; ++i) {
        text += (i == 0 ? "(" : "+(") + std::to_string(i % 9 + 1) + "/" +
                std::to_string(i / 9 + 2) + ")";
    }
    while (text.size() < 255) {
        text += "+1";
    }
    return text;
}

void Run(benchmark::State& state, const AnsiString& text) {
    TZULEval eval;
    EvalResult result;
    for (auto _ : state) {
        eval.Evaluate(text, result);
        benchmark::DoNotOptimize(result);
    }
    if (result.Code != 0) {
        state.SkipWithError("expression did not evaluate");
    }
}

void BM_Short(benchmark::State& state) {
    Run(state, "2+3*4");
}
void BM_Example(benchmark::State& state) {
    Run(state, "( 3,14 * 3,17 * 3,17 ) / 18,125 + 19,25 /,52");
}
void BM_Long255(benchmark::State& state) {
    Run(state, LongExpression());
}

} // namespace

BENCHMARK(BM_Short);
BENCHMARK(BM_Example);
BENCHMARK(BM_Long255);
