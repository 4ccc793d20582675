#include <benchmark/benchmark.h>

#include <string>

#include "engine/calculator.h"

namespace {

// Stands in for the window: keeps only the latest texts, as the two lines do.
class LastTextOutput : public tallix::CalculatorOutput {
public:
    void showDisplayLine(const std::string& text) override { display = text; }
    void showMemoryLine(const std::string& text) override { memory = text; }

    std::string display;
    std::string memory;
};

// Seventeen keys: 12.5 × (3 + 4) − 1 =, square root, M+, C, MC. Entry, a deferred reduction,
// evaluation, a function, both lines and the clears; each round starts from the same state.
void typicalSequence(tallix::CalculatorState& state) {
    using tallix::OperatorCode;
    state.enterDigit(1);
    state.enterDigit(2);
    state.enterDecimalPoint();
    state.enterDigit(5);
    state.enterOperator(OperatorCode::Times);
    state.openParenthesis();
    state.enterDigit(3);
    state.enterOperator(OperatorCode::Plus);
    state.enterDigit(4);
    state.closeParenthesis();
    state.enterOperator(OperatorCode::Minus);
    state.enterDigit(1);
    state.evaluate();
    state.applyUnary(tallix::UnaryCode::SquareRoot);
    state.addToMemory();
    state.clearAll();
    state.refreshDisplay();
    state.clearMemory();
}

void BM_TypicalKeySequence(benchmark::State& bench) {
    LastTextOutput output;
    output.display.reserve(32);
    output.memory.reserve(32);
    tallix::CalculatorState state(output);
    for (auto _ : bench) {
        typicalSequence(state);
        benchmark::DoNotOptimize(output.display.data());
    }
    bench.SetItemsProcessed(bench.iterations() * 17);
}
BENCHMARK(BM_TypicalKeySequence);

void BM_FormatTypingForm(benchmark::State& bench) {
    LastTextOutput output;
    tallix::CalculatorState state(output);
    state.displayValue = 1234.5678;
    state.displayPrecision = 4;
    for (auto _ : bench) {
        state.formatDisplay();
        benchmark::DoNotOptimize(state.displayText.data());
    }
}
BENCHMARK(BM_FormatTypingForm);

void BM_FormatResultForm(benchmark::State& bench) {
    LastTextOutput output;
    tallix::CalculatorState state(output);
    state.entryPushed = 1;
    const double values[] = {42.0, 1.0 / 3.0, 2147483648.0, 1e-301};
    state.displayValue = values[bench.range(0)];
    for (auto _ : bench) {
        state.formatDisplay();
        benchmark::DoNotOptimize(state.displayText.data());
    }
}
BENCHMARK(BM_FormatResultForm)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
