#include "ui/key_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/keyboard_event.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/keypad_keys.h"
#include "tests/support/state_checks.h"

namespace tallix {
namespace {

using test::Calculator;
using test::padded;

// Plays characters, one press each.
void type(CalculatorState& state, const std::string& characters) {
    for (char c : characters) {
        runCharacterKey(state, std::string(1, c));
    }
}

// The keyboard types the keys whose token is a character it has: the digits, ".", "(", ")", "+",
// "-", "*", "/", "^" and "=". Each character must do what clicking its key does, in whichever
// situation that key acts: while a number is typed, and right after an operator (where "(" acts).
TEST(CharacterKeys, RunWhatTheirKeypadKeyRuns) {
    std::string typable;
    const std::vector<std::string> situations = {"8-3", "8-", "8-(3"};
    for (const test::KeypadKey& key : test::kKeypad) {
        const std::string character(key.token);
        if (!hasCharacterKey(character)) {
            continue;
        }
        typable += character;
        for (const std::string& situation : situations) {
            Calculator typed;
            Calculator clicked;
            type(typed.state, situation);
            type(clicked.state, situation);

            EXPECT_TRUE(runCharacterKey(typed.state, character));
            clicked.press(key.token);
            type(typed.state, "2=");
            type(clicked.state, "2=");

            EXPECT_EQ(test::describe(typed.state), test::describe(clicked.state))
                << '"' << character << "\" after " << situation;
            EXPECT_EQ(typed.displayLine(), clicked.displayLine()) << character;
        }
    }
    EXPECT_EQ(typable, "()789^456*/123+-0.=");
}

struct KeyCase {
    std::string name;
    std::string before;
    IKeyboardEvent::VirtualKey key;
    std::string display;
};

class VirtualKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeys, Act) {
    Calculator calculator;
    type(calculator.state, GetParam().before);
    EXPECT_TRUE(runVirtualKey(calculator.state, GetParam().key));
    EXPECT_EQ(calculator.displayLine(), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, VirtualKeys,
    testing::Values(KeyCase{"BackspaceRemovesADigit", "123", IKeyboardEvent::backSpace,
                            padded("12.")},
                    KeyCase{"KeypadEnterEvaluates", "5+3", IKeyboardEvent::enter, padded("8.")},
                    KeyCase{"DeleteClearsTheEntry", "5+3", IKeyboardEvent::deleteKey, padded("0.")},
                    // The main Enter key is no equals key.
                    KeyCase{"NewLineDoesNothing", "5+3", IKeyboardEvent::newLine, padded("3.")}),
    [](const auto& info) { return info.param.name; });

TEST(VirtualKeys, DeleteKeepsTheStackLikeClearEntry) {
    Calculator calculator;
    type(calculator.state, "12+3");
    runVirtualKey(calculator.state, IKeyboardEvent::deleteKey);
    type(calculator.state, "4=");
    EXPECT_EQ(calculator.displayLine(), padded("16."));
}

// Keys without a meaning are consumed (answered true) and change nothing.
TEST(Keyboard, KeysWithoutAMeaningChangeNothing) {
    const std::vector<IKeyboardEvent::VirtualKey> virtualKeys = {
        IKeyboardEvent::none,    IKeyboardEvent::newLine,  IKeyboardEvent::esc,
        IKeyboardEvent::tab,     IKeyboardEvent::backTab,  IKeyboardEvent::space,
        IKeyboardEvent::left,    IKeyboardEvent::right,    IKeyboardEvent::up,
        IKeyboardEvent::down,    IKeyboardEvent::insert,   IKeyboardEvent::home,
        IKeyboardEvent::end,     IKeyboardEvent::pageUp,   IKeyboardEvent::pageDown,
        IKeyboardEvent::shift,   IKeyboardEvent::ctrl,     IKeyboardEvent::altGraf,
        IKeyboardEvent::numLock, IKeyboardEvent::capsLock, IKeyboardEvent::f1,
        IKeyboardEvent::f24};
    const std::vector<std::string> characters = {"x", "X",  ",",  "a",  "Z",  " ",       "%",
                                                 "",  "12", "+-", "\t", "\r", "\xc3\xa9"};
    Calculator calculator;
    type(calculator.state, "12+3");
    const auto before = test::describe(calculator.state);
    calculator.output.forget();

    for (IKeyboardEvent::VirtualKey key : virtualKeys) {
        EXPECT_TRUE(runVirtualKey(calculator.state, key)) << key;
    }
    for (const std::string& character : characters) {
        EXPECT_TRUE(runCharacterKey(calculator.state, character)) << character;
    }
    EXPECT_EQ(test::describe(calculator.state), before);
    EXPECT_TRUE(calculator.output.displayTexts.empty() && calculator.output.memoryTexts.empty());
}

}  // namespace
}  // namespace tallix
