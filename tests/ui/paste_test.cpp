#include "ui/paste.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/state_invariants.h"
#include "tests/ui/keypad_cases.h"
#include "tests/ui/recorded_state.h"
#include "ui/clipboard_text.h"
#include "ui/key_dispatch.h"

namespace tallix {
namespace {

using test::fixed;
using test::RecordedState;

void type(CalculatorState& state, const std::string& characters) {
    for (char c : characters) {
        runCharacterKey(state, std::string(1, c));
    }
}

struct PasteCase {
    std::string name;
    std::string before;  // typed first
    std::string pasted;
    std::string after;  // typed last
    std::string display;
};

class Paste : public testing::TestWithParam<PasteCase> {};

TEST_P(Paste, ShowsThePastedValue) {
    RecordedState calculator;
    type(calculator.state, GetParam().before);
    EXPECT_TRUE(paste(calculator.state, GetParam().pasted));
    type(calculator.state, GetParam().after);
    EXPECT_EQ(calculator.output.displayLine, GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(
    NegativeValues, Paste,
    testing::Values(
        // A copied negative value comes back as itself, not as a subtraction from zero.
        PasteCase{"AfterClearAll", "", "-0.001", "", "-0.001"},
        PasteCase{"Whole", "", " -42\n", "", fixed("-42.")},
        PasteCase{"MinusSign", "", "\u22127.5", "", "-7.5"},
        PasteCase{"ReplacesAResult", "3+4=", "-5", "", fixed("-5.")},
        PasteCase{"AfterAnOperator", "3+", "-5", "=", fixed("-2.")},
        PasteCase{"InParentheses", "2*(", "-3", ")=", fixed("-6.")},
        // While a number is being typed its minus is the operator, as typed.
        PasteCase{"WhileTyping", "12", "-5", "=", fixed("7.")},
        PasteCase{"AfterATypedPoint", "12.", "-5", "=", fixed("7.")},
        // A calculation keeps every key as typed.
        PasteCase{"Calculation", "", "-5+1", "=", fixed("-4.")},
        PasteCase{"MinusAlone", "8", "-", "3=", fixed("5.")}),
    [](const auto& info) { return info.param.name; });

// Whatever the display shows, its copy pasted after clear-all shows it again when the paste
// filter takes it.
TEST(Paste, CopyOfTheDisplayComesBack) {
    for (const std::string typed :
         {"12.50", "0.00000000001", ".999999999999", "123456789012",
          "0-0.001=", "0-42=", "7/8=", "0-2147483648=", "5-5=", "1-2*3="}) {
        RecordedState original;
        type(original.state, typed);
        const std::string copied = copyForm(original.output.displayLine);

        RecordedState cleared;
        ASSERT_TRUE(paste(cleared.state, copied)) << typed;
        EXPECT_EQ(copyForm(cleared.output.displayLine), copied) << typed;
    }
}

TEST(Paste, RefusedTextChangesNothing) {
    RecordedState calculator;
    type(calculator.state, "12+3");
    const std::string before = test::describe(calculator.state);
    for (const std::string text : {"-5x", "- 5,0", "1e5", "-\xC3"}) {
        EXPECT_FALSE(paste(calculator.state, text)) << text;
    }
    EXPECT_EQ(test::describe(calculator.state), before);
}

}  // namespace
}  // namespace tallix
