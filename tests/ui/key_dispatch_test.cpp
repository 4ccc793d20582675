#include "ui/key_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/keyboard_event.h"
#include "tests/support/state_checks.h"
#include "tests/ui/keypad_cases.h"
#include "tests/ui/recorded_state.h"
#include "ui/command_dispatch.h"

namespace tallix {
namespace {

using test::fixed;
using test::RecordedState;

// Plays characters, one press each.
void type(CalculatorState& state, const std::string& characters) {
    for (char c : characters) {
        runCharacterKey(state, std::string(1, c));
    }
}

// Each character must do what the keypad key of the same meaning does, in whichever situation
// that key acts: while a number is typed, and right after an operator (where "(" acts).
TEST(CharacterKeys, RunWhatTheirKeypadKeyRuns) {
    const std::vector<std::pair<std::string, unsigned long>> pairs = {
        {"0", test::k0},      {"1", test::k1},     {"2", test::k2},     {"3", test::k3},
        {"4", test::k4},      {"5", test::k5},     {"6", test::k6},     {"7", test::k7},
        {"8", test::k8},      {"9", test::k9},     {".", test::kPoint}, {"(", test::kOpen},
        {")", test::kClose},  {"+", test::kPlus},  {"-", test::kMinus}, {"*", test::kTimes},
        {"/", test::kDivide}, {"^", test::kPower}, {"=", test::kEquals}};
    const std::vector<std::string> situations = {"8-3", "8-", "8-(3"};
    for (const auto& [character, key] : pairs) {
        for (const std::string& situation : situations) {
            RecordedState typed;
            RecordedState clicked;
            type(typed.state, situation);
            type(clicked.state, situation);

            EXPECT_TRUE(runCharacterKey(typed.state, character));
            runCommand(clicked.state, key);
            type(typed.state, "2=");
            type(clicked.state, "2=");

            EXPECT_EQ(test::describe(typed.state), test::describe(clicked.state))
                << '"' << character << "\" after " << situation;
            EXPECT_EQ(typed.output.displayLine, clicked.output.displayLine) << character;
        }
    }
}

struct KeyCase {
    std::string name;
    std::string before;
    IKeyboardEvent::VirtualKey key;
    std::string display;
};

class VirtualKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeys, Act) {
    RecordedState recorded;
    type(recorded.state, GetParam().before);
    EXPECT_TRUE(runVirtualKey(recorded.state, GetParam().key));
    EXPECT_EQ(recorded.output.displayLine, GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, VirtualKeys,
    testing::Values(KeyCase{"BackspaceRemovesADigit", "123", IKeyboardEvent::backSpace,
                            fixed("12.")},
                    KeyCase{"KeypadEnterEvaluates", "5+3", IKeyboardEvent::enter, fixed("8.")},
                    KeyCase{"DeleteClearsTheEntry", "5+3", IKeyboardEvent::deleteKey, fixed("0.")},
                    // The main Enter key is no equals key.
                    KeyCase{"NewLineDoesNothing", "5+3", IKeyboardEvent::newLine, fixed("3.")}),
    [](const auto& info) { return info.param.name; });

TEST(VirtualKeys, DeleteKeepsTheStackLikeClearEntry) {
    RecordedState recorded;
    type(recorded.state, "12+3");
    runVirtualKey(recorded.state, IKeyboardEvent::deleteKey);
    type(recorded.state, "4=");
    EXPECT_EQ(recorded.output.displayLine, fixed("16."));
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
    RecordedState recorded;
    type(recorded.state, "12+3");
    const auto before = test::describe(recorded.state);
    recorded.output.forget();

    for (IKeyboardEvent::VirtualKey key : virtualKeys) {
        EXPECT_TRUE(runVirtualKey(recorded.state, key)) << key;
    }
    for (const std::string& character : characters) {
        EXPECT_TRUE(runCharacterKey(recorded.state, character)) << character;
    }
    EXPECT_EQ(test::describe(recorded.state), before);
    EXPECT_TRUE(recorded.output.displayTexts.empty() && recorded.output.memoryTexts.empty());
}

}  // namespace
}  // namespace tallix
