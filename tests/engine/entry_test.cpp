/*
 * Checks how typed keys build a number and how that number reaches the operand stack. The table
 * rows feed one key sequence to a fresh calculator and compare only the final display line, while
 * the single tests look into the state behind it. Tests that care about the output of their last
 * step alone call output.forget() after the setup keys. The construction tests tell a bare state,
 * which sends nothing to its output, from a Calculator, which has already shown both lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/calculator_driver.h"
#include "tests/support/state_checks.h"

namespace tallix::test {
namespace {

class EntrySequence : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EntrySequence, ShowsTheExpectedText) {
    Calculator calculator;
    calculator.pressAll(GetParam().keys);
    EXPECT_EQ(calculator.displayLine(), GetParam().display);
}

// The limit is twelve digits and leading zeros use it up: after twelve zeros the 5 is dropped and
// 0. stays. Twelve decimals are kept but eleven shown, so twelve nines round to 1.00000000000.
// Backspace over a bare point leaves decimal mode on (5 . BS 3 gives 0.3), while removing the last
// decimal ends it (1.5 BS 2 gives 12).
INSTANTIATE_TEST_SUITE_P(
    Entry, EntrySequence,
    ::testing::ValuesIn(std::vector<KeyCase>{
        {"DigitsAndDecimals", "1 . 2 5", padded("1.25")},
        {"PointBeforeAnyDigit", ". 5", padded("0.5")},
        {"TrailingZeroDecimalsShown", "12.50", padded("12.50")},
        {"TwelveDigits", "123456789012", padded("123456789012.")},
        {"ThirteenthDigitDropped", "1234567890123", padded("123456789012.")},
        {"LeadingZerosCount", "000000000000 5", padded("0.")},
        {"TwelveDecimalsShowEleven", ".123456789012", padded("0.12345678901")},
        {"TwelfthDecimalOnlyRounds", ".999999999999", padded("1.00000000000")},
        {"ThirteenthDecimalDropped", ".1234567890123", padded("0.12345678901")},
        {"BackspaceOverPointKeepsDecimalMode", "5 . BS 3", padded("0.3")},
        {"BackspaceOfLastDecimalEndsDecimalMode", "1.5 BS 2", padded("12.")},
        {"BackspaceKeepsOtherDecimals", "1.25 BS", padded("1.2")},
        {"BackspaceToEmpty", "7 BS", padded("0.")},
        {"BackspaceOnEmptyEntry", "BS", padded("0.")},
        {"BackspaceAfterResult", "2 + 3 = BS", padded("5.")},
        {"ClearEntryWhileTypingKeepsStack", "2 + 3 CE 4 =", padded("6.")},
        {"ClearEntryAfterOperatorDropsOperand", "2 + CE 4 =", padded("4.")},
        {"ClearEntryAfterResult", "2 + 3 = CE", padded("0.")},
        {"PointAfterResultStartsNewEntry", "2 + 3 = . 5", padded("0.5")},
        {"ClearAll", "12 + 3 C", padded("0.")},
        // Built digit by digit, 0.15 is 0.1 + 5 / 100, a hair above the parsed 0.15.
        {"EntryBuiltArithmetically", "0.15 * 100 =", "15"}}),
    RowName{});

// Slot n - 1 of entryHistory holds the value after n digits. The point takes no slot, so four keys
// leave three values.
TEST(Entry, KeepsTheValueOfEveryLength) {
    Calculator calculator;
    calculator.pressAll("1 . 2 5");
    const CalculatorState& s = calculator.state;
    EXPECT_EQ(s.digitCount, 3);
    EXPECT_EQ(s.decimalDigits, 2);
    EXPECT_EQ(s.displayPrecision, 2);
    // Compared within a few units in the last place, because values built digit by digit can
    // differ slightly from the literals.
    EXPECT_DOUBLE_EQ(s.entryHistory[0], 1.0);
    EXPECT_DOUBLE_EQ(s.entryHistory[1], 1.2);
    EXPECT_DOUBLE_EQ(s.entryHistory[2], 1.25);
    EXPECT_DOUBLE_EQ(s.displayValue, 1.25);
}

// The thirteenth digit changes nothing but still refreshes the line, so exactly one text is
// recorded after forget().
TEST(Entry, DroppedDigitShowsTheSameTextAgain) {
    Calculator calculator;
    calculator.pressAll("123456789012");
    calculator.output.forget();
    calculator.pressAll("3");
    EXPECT_EQ(calculator.output.displayTexts, std::vector<std::string>{padded("123456789012.")});
    EXPECT_EQ(calculator.state.digitCount, 12);
}

TEST(Entry, TwelveDecimalsKeepTheirPrecision) {
    Calculator calculator;
    calculator.pressAll(".123456789012");
    EXPECT_EQ(calculator.state.decimalDigits, 12);
    EXPECT_EQ(calculator.state.displayPrecision, 12);
}

TEST(Entry, PushMovesTheTypedNumberOntoTheStack) {
    Calculator calculator;
    calculator.pressAll("1.5");
    calculator.output.forget();
    // Called directly instead of through a key, so the empty output below shows that the push
    // itself sends no text.
    calculator.state.pushEntry();
    const CalculatorState& s = calculator.state;
    EXPECT_EQ(s.stackDepth, 1);
    EXPECT_EQ(s.operands[0], 1.5);
    EXPECT_EQ(s.entryPushed, 1);
    EXPECT_EQ(s.digitCount, 0);
    EXPECT_EQ(s.decimalDigits, 0);
    EXPECT_EQ(s.decimalMode, 0);
    EXPECT_TRUE(invariantsHold(s));
    EXPECT_TRUE(calculator.output.displayTexts.empty());
}

TEST(Entry, ClearEntryAfterResultEmptiesTheStack) {
    Calculator calculator;
    calculator.pressAll("2 + 3 = CE");
    EXPECT_EQ(calculator.state.stackDepth, 0);
    EXPECT_EQ(calculator.state.entryPushed, 0);
}

TEST(Construction, StartsAtZeroWithoutTouchingTheOutput) {
    RecordingOutput output;
    const CalculatorState s(output);
    EXPECT_TRUE(output.displayTexts.empty());
    EXPECT_TRUE(output.memoryTexts.empty());
    // The state already holds both zero texts, although neither has been sent.
    EXPECT_EQ(s.displayText, padded("0."));
    EXPECT_EQ(s.memoryText, padded("0."));
    EXPECT_EQ(s.farewellPending, 1);
    EXPECT_EQ(s.stackDepth, 0);
    EXPECT_EQ(s.entryPushed, 0);
    EXPECT_EQ(s.memoryValue, 0.0);
    EXPECT_TRUE(invariantsHold(s));
}

TEST(Construction, WindowStartShowsZeroOnBothLines) {
    const Calculator calculator;
    EXPECT_EQ(calculator.output.displayTexts, std::vector<std::string>{padded("0.")});
    EXPECT_EQ(calculator.output.memoryTexts, std::vector<std::string>{padded("0.")});
}

}  // namespace
}  // namespace tallix::test
