/*
 * Turns key presses into engine operations by searching two constant tables, one for virtual keys
 * and one for typed characters. Each row pairs a key with a plain function pointer, and the first
 * matching row runs on the caller's calculator state. A key without a row changes nothing.
 */
#include "ui/key_dispatch.h"

#include <array>

#include "ui/engine_steps.h"

namespace tallix {

namespace {

struct VirtualKeyRow {
    IKeyboardEvent::VirtualKey key;
    EngineStep run;
};

// The size is written out, so it must change with the rows: too many do not compile, while too few
// leave trailing rows with a null run pointer.
constexpr std::array<VirtualKeyRow, 3> kVirtualKeys = {{
    {IKeyboardEvent::backSpace, step<&CalculatorState::backspace>},
    {IKeyboardEvent::enter, step<&CalculatorState::evaluate>},
    {IKeyboardEvent::deleteKey, step<&CalculatorState::clearEntry>},
}};

struct CharacterRow {
    std::string_view character;
    EngineStep run;
};

// Each character runs what the keypad key of the same meaning runs.
constexpr std::array<CharacterRow, 19> kCharacters = {{
    {"0", digitStep<0>},
    {"1", digitStep<1>},
    {"2", digitStep<2>},
    {"3", digitStep<3>},
    {"4", digitStep<4>},
    {"5", digitStep<5>},
    {"6", digitStep<6>},
    {"7", digitStep<7>},
    {"8", digitStep<8>},
    {"9", digitStep<9>},
    {".", step<&CalculatorState::enterDecimalPoint>},
    {"(", step<&CalculatorState::openParenthesis>},
    {")", step<&CalculatorState::closeParenthesis>},
    {"+", operatorStep<1>},
    {"-", operatorStep<2>},
    {"*", operatorStep<3>},
    {"/", operatorStep<4>},
    {"^", operatorStep<5>},
    {"=", step<&CalculatorState::evaluate>},
}};

}  // namespace

bool runVirtualKey(CalculatorState& state, IKeyboardEvent::VirtualKey key) {
    for (const VirtualKeyRow& row : kVirtualKeys) {
        if (row.key == key) {
            row.run(state);
            break;
        }
    }
    return true;
}

// The comparison takes the whole text, so "+" runs operator code 1 while "++" matches no row. The
// answer is true in both cases.
bool runCharacterKey(CalculatorState& state, std::string_view character) {
    for (const CharacterRow& row : kCharacters) {
        if (row.character == character) {
            row.run(state);
            break;
        }
    }
    return true;
}

}  // namespace tallix
