// The keyboard's tables: virtual keys and typed characters to engine operations.
#include "ui/key_dispatch.h"

#include <array>

#include "engine_steps.h"

namespace tallix {

namespace {

struct VirtualKeyRow {
    unsigned long key;
    EngineStep run;
};

// The keys differ, so at most one row matches and the order of the rows does not matter.
constexpr auto kVirtualKeys = std::to_array<VirtualKeyRow>({
    {virtual_key::backSpace, step<&CalculatorState::backspace>},
    {virtual_key::keypadEnter, step<&CalculatorState::evaluate>},
    {virtual_key::deleteKey, step<&CalculatorState::clearEntry>},
});

struct CharacterRow {
    std::string_view character;
    EngineStep run;
};

// Each character runs what the keypad key of the same meaning runs.
constexpr auto kCharacters = std::to_array<CharacterRow>({
    {"0", digit<0>},
    {"1", digit<1>},
    {"2", digit<2>},
    {"3", digit<3>},
    {"4", digit<4>},
    {"5", digit<5>},
    {"6", digit<6>},
    {"7", digit<7>},
    {"8", digit<8>},
    {"9", digit<9>},
    {".", step<&CalculatorState::enterDecimalPoint>},
    {"(", step<&CalculatorState::openParenthesis>},
    {")", step<&CalculatorState::closeParenthesis>},
    {"+", binaryOperator<OperatorCode::Plus>},
    {"-", binaryOperator<OperatorCode::Minus>},
    {"*", binaryOperator<OperatorCode::Times>},
    {"/", binaryOperator<OperatorCode::Divide>},
    {"^", binaryOperator<OperatorCode::Power>},
    {"=", step<&CalculatorState::evaluate>},
});

}  // namespace

// The answer is true whether or not a row matched, so it does not tell the caller that the state
// changed.
bool runVirtualKey(CalculatorState& state, unsigned long virtualKey) {
    for (const VirtualKeyRow& row : kVirtualKeys) {
        if (row.key == virtualKey) {
            row.run(state);
            break;
        }
    }
    return true;
}

namespace {

// The lookup behind both runCharacterKey and hasCharacterKey, so the paste filter accepts exactly
// the texts that typing acts on. The whole text must equal a row's: "1" finds one, "12" gives
// null. The pointer leads into the constant table and stays valid for the whole run.
const CharacterRow* characterRow(std::string_view character) {
    for (const CharacterRow& row : kCharacters) {
        if (row.character == character) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// A text without a row leaves the state untouched and still answers true; callers that need to
// know beforehand ask hasCharacterKey.
bool runCharacterKey(CalculatorState& state, std::string_view character) {
    if (const CharacterRow* row = characterRow(character)) {
        row->run(state);
    }
    return true;
}

bool hasCharacterKey(std::string_view character) {
    return characterRow(character) != nullptr;
}

}  // namespace tallix
