/*
 * Presses 200,000 random keys on one calculator and checks the state and both lines after each
 * press. Before a press it predicts whether the key would need an eleventh operand; if so, the
 * press must change nothing and show nothing. The fixed seed repeats the same sequence on every
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/calculator_driver.h"
#include "tests/support/state_checks.h"

namespace tallix::test {
namespace {

// Weighted by repetition. "C" is rare so that deep stacks, full stacks and overflows occur.
const std::vector<std::string> kKeys = {
    "0",  "1",  "2",  "3",  "4",   "5",   "6",   "7",   "8",    "9",    "0",  "1",  "2",  "3",
    "5",  "7",  "9",  "9",  ".",   ".",   "+",   "-",   "*",    "/",    "^",  "+",  "*",  "^",
    "(",  "(",  "(",  "(",  ")",   ")",   "=",   "=",   "CE",   "BS",   "BS", "MC", "MR", "MR",
    "MR", "M+", "M+", "M-", "+/-", "+/-", "1/x", "1/x", "sqrt", "sqrt", "C",
};

// These keys end the entry and so need a stack place for a number still being typed. MR is missing
// because it needs a place either way.
bool pushesTypedNumber(const std::string& key) {
    return key == "+" || key == "-" || key == "*" || key == "/" || key == "^" || key == ")" ||
           key == "=" || key == "+/-" || key == "1/x" || key == "sqrt";
}

bool wouldPushEleventh(const CalculatorState& state, const std::string& key) {
    if (state.stackDepth < kStackCapacity) {
        return false;
    }
    // While entryPushed is 0 the typed number is not yet on the stack, so a key that ends the
    // entry would push it.
    return key == "MR" || (state.entryPushed == 0 && pushesTypedNumber(key));
}

std::string recent(const std::deque<std::string>& keys) {
    std::ostringstream out;
    for (const std::string& key : keys) {
        out << key << ' ';
    }
    return out.str();
}

TEST(RandomKeys, KeepInvariantsAndIgnoreEveryPushPastTen) {
    constexpr int kPresses = 200000;
    std::mt19937 random(20240611);
    Calculator calculator;
    std::deque<std::string> history;
    int ignoredAtCapacity = 0;
    int messages = 0;
    int deepestStack = 0;

    for (int press = 0; press < kPresses; ++press) {
        const std::string& key = kKeys[random() % kKeys.size()];
        history.push_back(key);
        // Keeps a failure report to the last 40 keys, the failing one included.
        if (history.size() > 40) {
            history.pop_front();
        }
        const bool ignored = wouldPushEleventh(calculator.state, key);
        const std::string before = ignored ? describe(calculator.state) : std::string();
        // Everything recorded after this comes from the coming press alone, which the emptiness
        // checks and the message count rely on.
        calculator.output.forget();

        calculator.press(key);

        // Stops at the first bad press, so the printed keys end with the one that caused it.
        ASSERT_TRUE(invariantsHold(calculator.state)) << "keys: " << recent(history);
        ASSERT_TRUE(linesAgree(calculator.state, calculator.output)) << "keys: " << recent(history);
        if (ignored) {
            ++ignoredAtCapacity;
            ASSERT_EQ(describe(calculator.state), before) << "keys: " << recent(history);
            ASSERT_TRUE(calculator.output.displayTexts.empty());
            ASSERT_TRUE(calculator.output.memoryTexts.empty());
        }
        if (key == "C") {
            ASSERT_EQ(calculator.state.stackDepth, 0);
            ASSERT_EQ(calculator.displayLine(), padded("0."));
        }
        // Without the emptiness check, a key that shows nothing could count an older message
        // again.
        if (!calculator.output.displayTexts.empty() && isMessage(calculator.displayLine())) {
            ++messages;
        }
        deepestStack = std::max(deepestStack, calculator.state.stackDepth);
    }

    // The sequence must really have reached what it is meant to exercise.
    EXPECT_EQ(deepestStack, kStackCapacity);
    // Guards against a change of key weights that would let the checks above pass without a full
    // stack or a message ever occurring often.
    EXPECT_GT(ignoredAtCapacity, 100);
    EXPECT_GT(messages, 100);
}

}  // namespace
}  // namespace tallix::test
