// Pasted text typed in as the keyboard would type it; a copied negative value pastes as itself.
#include "ui/paste.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine_steps.h"
#include "ui/clipboard_text.h"
#include "ui/key_dispatch.h"

namespace tallix {

namespace {

bool isNumberKey(const std::string& key) {
    return key == "." || (key.size() == 1 && key.front() >= '0' && key.front() <= '9');
}

// True for "-", "4", "2"; false for a lone "-" and for "-", "4", "+", "2", where a second operator
// makes it a calculation.
bool isNegativeNumber(const std::vector<std::string>& keys) {
    return keys.size() > 1 && keys.front() == "-" &&
           std::all_of(keys.begin() + 1, keys.end(), isNumberKey);
}

bool typingNumber(const CalculatorState& state) {
    return state.entryPushed == 0 && (state.digitCount > 0 || state.decimalMode != 0);
}

}  // namespace

bool paste(CalculatorState& state, std::string_view text) {
    // The whole text is checked before the first key runs, so a refused paste changes nothing.
    const auto keys = pastedKeys(text);
    if (!keys) {
        return false;
    }
    // Decided before any key runs, because typing changes the state that typingNumber reads. For
    // "-42" the loop then skips the minus, types 4 and 2, and the sign change follows.
    const bool negativeNumber = isNegativeNumber(*keys) && !typingNumber(state);
    for (auto key = keys->begin() + (negativeNumber ? 1 : 0); key != keys->end(); ++key) {
        runCharacterKey(state, *key);
    }
    if (negativeNumber) {
        unaryFunction<UnaryCode::SignChange>(state);
    }
    return true;
}

}  // namespace tallix
