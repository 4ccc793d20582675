// The copy form of the display's value and the filter for pasted text.
#include "ui/clipboard_text.h"

#include <array>

#include "ui/key_dispatch.h"

namespace tallix {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The length in bytes of the UTF-8 character that starts with `lead`, or 0 if no character
// starts with it.
std::size_t characterLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

struct Alias {
    std::string_view written;
    std::string_view typed;
};

// Signs that text from elsewhere uses for the operators of the keyboard's table.
constexpr auto kAliases = std::to_array<Alias>({
    {"\u00D7", "*"},  // multiplication sign
    {"\u00F7", "/"},  // division sign
    {"\u2212", "-"},  // minus sign
});

}  // namespace

std::string copyForm(std::string_view shown) {
    const std::size_t first = shown.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::string();
    }
    std::string_view value = shown.substr(first, shown.find_last_not_of(' ') + 1 - first);
    if (value.size() > 1 && value.back() == '.') {
        value.remove_suffix(1);
    }
    return std::string(value);
}

std::optional<std::vector<std::string>> pastedKeys(std::string_view text) {
    std::vector<std::string> keys;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(static_cast<unsigned char>(text[at]));
        if (length == 0 || at + length > text.size() || ++characters > kPasteLimit) {
            return std::nullopt;
        }
        const std::string_view character = text.substr(at, length);
        at += length;
        if (length == 1 && isBlank(character.front())) {
            continue;
        }
        std::string_view typed = character;
        for (const Alias& alias : kAliases) {
            if (alias.written == character) {
                typed = alias.typed;
            }
        }
        if (!hasCharacterKey(typed)) {
            return std::nullopt;
        }
        keys.emplace_back(typed);
    }
    return keys;
}

}  // namespace tallix
