/*
 * Checks how values become the text of the display and memory lines, and which keys send that text
 * on. The format tests set the fields of a bare CalculatorState and call one format method, which
 * fills the state's text but hands nothing to the output. isWholeInt32 is tested alone, with
 * values at and beyond the edges of the integer ranges. The last tests press keys on a whole
 * Calculator and count the texts that reach each line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/number_format.h"
#include "tests/support/calculator_driver.h"

namespace tallix::test {
namespace {

struct FormatCase {
    std::string name;
    // 0 formats the value as a number being typed, where precision counts; 1 formats it as a
    // result, where precision is ignored.
    int entryPushed;
    double value;
    int precision;
    std::string text;
    friend void PrintTo(const FormatCase& row, std::ostream* out) { *out << row.name; }
};

class DisplayForm : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DisplayForm, WritesTheExactText) {
    RecordingOutput output;
    CalculatorState state(output);
    // Set by hand, since no key is pressed: formatDisplay reads these three fields and needs no
    // earlier call to prepare them.
    state.entryPushed = GetParam().entryPushed;
    state.displayValue = GetParam().value;
    state.displayPrecision = GetParam().precision;
    state.formatDisplay();
    EXPECT_EQ(state.displayText, GetParam().text);
    // -0.0 == 0.0 is true, so the value comparison alone would miss a lost sign. The NegativeZero
    // row shows "0." and must still keep its minus in the value.
    EXPECT_EQ(std::signbit(state.displayValue), std::signbit(GetParam().value));
    EXPECT_EQ(state.displayValue, GetParam().value) << "the display never changes the value";
    // Formatting and sending are separate steps; a text sent from here would reach the line twice
    // on a refresh.
    EXPECT_TRUE(output.displayTexts.empty());
}

// A typed number keeps the decimals as typed, trailing zeros included: 12.5 with precision 2 is
// "12.50". With precision 0 the point still stands at the end. Eleven decimals are the limit, and
// 12 or a negative precision both give eleven.
INSTANTIATE_TEST_SUITE_P(Typing, DisplayForm,
                         ::testing::ValuesIn(std::vector<FormatCase>{
                             {"Zero", 0, 0.0, 0, padded("0.")},
                             {"WholeKeepsPoint", 0, 12.0, 0, padded("12.")},
                             {"OneDecimal", 0, 12.5, 1, padded("12.5")},
                             {"TypedTrailingZero", 0, 12.5, 2, padded("12.50")},
                             {"ThreeDecimals", 0, 0.5, 3, padded("0.500")},
                             {"ElevenDecimals", 0, 0.12345678901, 11, padded("0.12345678901")},
                             {"TwelveDecimalsWriteEleven", 0, 0.123456789012, 12,
                              padded("0.12345678901")},
                             {"NegativePrecisionWritesEleven", 0, 0.5, -1, padded("0.50000000000")},
                             {"TwelveDigits", 0, 999999999999.0, 0, padded("999999999999.")}}),
                         RowName{});

// A whole value in the 32-bit range is written in full with a point and padded; any other gets six
// significant digits and no padding, so 2147483647 stays whole and 2147483648 becomes
// "2.14748e+09". 4294967301 is 2^32 + 5, which would show as 5 if only its low 32 bits were looked
// at. A magnitude below 1e-300 shows as zero, but 1e-300 itself does not. 0.1 + 0.2 is slightly
// above 0.3, and six digits hide the difference.
INSTANTIATE_TEST_SUITE_P(Result, DisplayForm,
                         ::testing::ValuesIn(std::vector<FormatCase>{
                             {"Whole", 1, 2.0, 7, padded("2.")},
                             {"NegativeWhole", 1, -5.0, 0, padded("-5.")},
                             {"LargestInt32", 1, 2147483647.0, 0, padded("2147483647.")},
                             {"SmallestInt32", 1, -2147483648.0, 0, padded("-2147483648.")},
                             {"AboveInt32", 1, 2147483648.0, 0, "2.14748e+09"},
                             {"BelowInt32", 1, -2147483649.0, 0, "-2.14748e+09"},
                             {"WholeWhoseLowHalfIsSmall", 1, 4294967301.0, 0, "4.29497e+09"},
                             {"Two63", 1, 0x1p63, 0, "9.22337e+18"},
                             {"MinusTwo63", 1, -0x1p63, 0, "-9.22337e+18"},
                             {"BeyondInt64", 1, 1e19, 0, "1e+19"},
                             {"LargestDouble", 1, std::numeric_limits<double>::max(), 0,
                              "1.79769e+308"},
                             {"Third", 1, 1.0 / 3.0, 0, "0.333333"},
                             {"PointOnePlusPointTwo", 1, 0.1 + 0.2, 0, "0.3"},
                             {"NegativeFraction", 1, -1234.5, 0, "-1234.5"},
                             {"SixDigitsRounded", 1, 123456.7, 0, "123457"},
                             {"SmallInScientific", 1, 0.00001, 0, "1e-05"},
                             {"BelowFlushShowsZero", 1, 5e-301, 0, padded("0.")},
                             {"NegativeBelowFlushShowsZero", 1, -5e-301, 0, padded("0.")},
                             {"AtFlushThreshold", 1, 1e-300, 0, "1e-300"},
                             {"NegativeZero", 1, -0.0, 0, padded("0.")},
                             {"PrecisionIgnored", 1, 0.5, 3, "0.5"}}),
                         RowName{});

struct WholeCase {
    std::string name;
    double value;
    bool whole;
    friend void PrintTo(const WholeCase& row, std::ostream* out) { *out << row.name; }
};

class WholeNumberTest : public ::testing::TestWithParam<WholeCase> {};

// Values beyond the 64-bit range must fail without being converted; the sanitizer build traps
// such a conversion.
TEST_P(WholeNumberTest, AcceptsOnlyWholeInt32Values) {
    // The argument is a double, so the range has to be settled before any conversion to an integer
    // type; NaN fails every ordered comparison and must end as false too.
    EXPECT_EQ(isWholeInt32(GetParam().value), GetParam().whole);
}

// Both 32-bit limits are accepted and their outer neighbours are not. -2^63 still fits 64 bits
// while 2^63 does not, so the pair tests both sides of that edge. Negative zero counts as whole,
// but a subnormal does not, however close to zero it is.
INSTANTIATE_TEST_SUITE_P(Values, WholeNumberTest,
                         ::testing::ValuesIn(std::vector<WholeCase>{
                             {"Zero", 0.0, true},
                             {"NegativeZero", -0.0, true},
                             {"LargestInt32", 2147483647.0, true},
                             {"SmallestInt32", -2147483648.0, true},
                             {"AboveInt32", 2147483648.0, false},
                             {"BelowInt32", -2147483649.0, false},
                             {"Two32PlusFive", 4294967301.0, false},
                             {"Fraction", 2.5, false},
                             {"Subnormal", 5e-310, false},
                             {"Two63", 0x1p63, false},
                             {"MinusTwo63", -0x1p63, false},
                             {"Huge", 1e300, false},
                             {"MinusHuge", -1e300, false},
                             {"Infinity", std::numeric_limits<double>::infinity(), false},
                             {"MinusInfinity", -std::numeric_limits<double>::infinity(), false},
                             {"NotANumber", std::numeric_limits<double>::quiet_NaN(), false}}),
                         RowName{});

struct MemoryFormCase {
    std::string name;
    double value;
    std::string text;
    friend void PrintTo(const MemoryFormCase& row, std::ostream* out) { *out << row.name; }
};

class MemoryForm : public ::testing::TestWithParam<MemoryFormCase> {};

TEST_P(MemoryForm, WritesTheExactText) {
    RecordingOutput output;
    CalculatorState state(output);
    // The memory form depends on the value alone, so neither entryPushed nor a precision is set.
    state.memoryValue = GetParam().value;
    state.formatMemory();
    EXPECT_EQ(state.memoryText, GetParam().text);
    // As with the display, formatting fills memoryText and leaves the sending to the refresh.
    EXPECT_TRUE(output.memoryTexts.empty());
}

// Whole 32-bit values are padded and the rest are not, as for a result on the display. The
// difference is near zero: 5e-301 stays "5e-301" here, where the display shows "0.".
INSTANTIATE_TEST_SUITE_P(Values, MemoryForm,
                         ::testing::ValuesIn(std::vector<MemoryFormCase>{
                             {"Zero", 0.0, padded("0.")},
                             {"Whole", -5.0, padded("-5.")},
                             {"Fraction", 2.5, "2.5"},
                             {"TinyNotFlushed", 5e-301, "5e-301"},
                             {"AboveInt32", 2147483648.0, "2.14748e+09"},
                             {"BeyondInt64", -1e19, "-1e+19"}}),
                         RowName{});

TEST(DisplayLine, TypingShowsEveryStepAndThePointKeyNone) {
    Calculator calculator;
    calculator.pressAll("1 2 . 5 0");
    // Five keys give five texts, but the first comes from the calculator's start. The point key
    // adds none, because "12." already ends in a point. Comparing the whole list also catches a
    // text that is sent twice.
    const std::vector<std::string> shown = {padded("0."), padded("1."), padded("12."),
                                            padded("12.5"), padded("12.50")};
    EXPECT_EQ(calculator.output.displayTexts, shown);
}

// Which keys hand a text to which line: the rest leave the line as it is, a message included.
struct RefreshCase {
    // The name becomes part of the test's name, so it has to be unique in its list and made of
    // letters, digits or underscores.
    std::string name;
    std::string before;
    // Has to be a single key, since the test allows at most one text for each line.
    std::string key;
    bool display;
    bool memory;
    friend void PrintTo(const RefreshCase& row, std::ostream* out) { *out << row.name; }
};

class Refresh : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(Refresh, ReachesOnlyTheLinesItShould) {
    Calculator calculator;
    calculator.pressAll(GetParam().before);
    // The start and the keys in `before` have already sent texts, which would spoil the counts.
    calculator.output.forget();
    calculator.pressAll(GetParam().key);
    // The count must be exact: a second, identical text would look the same on the line but fails
    // here.
    EXPECT_EQ(calculator.output.displayTexts.size(), GetParam().display ? 1U : 0U);
    EXPECT_EQ(calculator.output.memoryTexts.size(), GetParam().memory ? 1U : 0U);
}

// An operator or closing parenthesis sends a text just when it reduces. "2 + 3" then "*" works out
// the waiting sum, while in "2 + ( 3" the parenthesis holds it back, and a lone 2 has no pair.
// Backspace sends the display text even when there is nothing to delete. M+, M- and MC reach the
// memory line alone, and MR the display alone. After "1 / 0 =" the message stays until a key sends
// a new text, which plus and the point do not.
INSTANTIATE_TEST_SUITE_P(Keys, Refresh,
                         ::testing::ValuesIn(std::vector<RefreshCase>{
                             {"Digit", "1", "2", true, false},
                             {"DecimalPoint", "12", ".", false, false},
                             {"BackspaceOnEmptyEntry", "", "BS", true, false},
                             {"ClearEntry", "5", "CE", true, false},
                             {"ClearAll", "5 +", "C", true, false},
                             {"FirstOperator", "12", "+", false, false},
                             {"SecondOperatorInARow", "12 +", "*", false, false},
                             {"OperatorAfterOpeningParenthesis", "2 + ( 3", "*", false, false},
                             {"OperatorThatReduces", "2 + 3", "*", true, false},
                             {"OpeningParenthesis", "2 +", "(", false, false},
                             {"ClosingParenthesisThatReduces", "2 + 3", ")", true, false},
                             {"ClosingParenthesisOnSingleOperand", "2", ")", false, false},
                             {"Equals", "2 +", "=", true, false},
                             {"Function", "2", "sqrt", true, false},
                             {"MemoryClear", "2", "MC", false, true},
                             {"MemoryRecall", "2", "MR", true, false},
                             {"MemoryAdd", "2", "M+", false, true},
                             {"MemorySubtract", "2", "M-", false, true},
                             {"OperatorAfterMessage", "1 / 0 =", "+", false, false},
                             {"PointAfterMessage", "1 / 0 =", ".", false, false}}),
                         RowName{});

}  // namespace
}  // namespace tallix::test
