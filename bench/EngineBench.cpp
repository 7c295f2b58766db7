// ns per Evaluate on a short, a typical and a long bracket-heavy expression, and per number
// form of a typical result, of a tiny and of a huge value.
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

// The 18 digits every result is judged on, as the core asks for them after each Enter.
void RunNumberForm(benchmark::State& state, Extended value) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundSignificant(value, 18));
    }
}

void BM_NumberForm(benchmark::State& state) {
    RunNumberForm(state, 3.14L * 3.17L * 3.17L / 18.125L + 19.25L / 0.52L);
}
void BM_NumberFormTiny(benchmark::State& state) {
    RunNumberForm(state, 1.234e-4900L);
}
void BM_NumberFormHuge(benchmark::State& state) {
    RunNumberForm(state, 9.876e4900L);
}

} // namespace

BENCHMARK(BM_Short);
BENCHMARK(BM_Example);
BENCHMARK(BM_Long255);
BENCHMARK(BM_NumberForm);
BENCHMARK(BM_NumberFormTiny);
BENCHMARK(BM_NumberFormHuge);
