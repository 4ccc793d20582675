#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The keypad as every test names it, the fuzzer's inputs included.
namespace tallix::test {

// One key of the keypad and the command its button sends, which is its row in the command table.
// `token` names the key in the key sequences of test rows ("12 + 3 =", "5 M+ C MR"): the
// character the keyboard types for it where there is one, else its caption, or for a key that
// shows a picture a short name. `letter` is the key as one byte, in the fuzzer's inputs and seed
// files: the token where that is one character, else a letter.
struct KeypadKey {
    std::string_view token;
    char letter;
    unsigned long command;
};

inline constexpr std::array<KeypadKey, 29> kKeypad = {{
    {"C", 'C', 1000},   {"CE", 'E', 1002},   {"BS", '<', 1003},  {"(", '(', 1004},
    {")", ')', 1005},   {"MC", 'c', 1006},   {"MR", 'r', 1007},  {"M+", 'p', 1008},
    {"M-", 'm', 1009},  {"sqrt", 's', 1010}, {"7", '7', 1011},   {"8", '8', 1012},
    {"9", '9', 1013},   {"^", '^', 1014},    {"1/x", 'i', 1015}, {"4", '4', 1016},
    {"5", '5', 1017},   {"6", '6', 1018},    {"*", '*', 1019},   {"/", '/', 1020},
    {"1", '1', 1021},   {"2", '2', 1022},    {"3", '3', 1023},   {"+", '+', 1024},
    {"-", '-', 1025},   {"0", '0', 1026},    {".", '.', 1027},   {"=", '=', 1028},
    {"+/-", 'n', 1029},
}};

// The command of the key named `token`; a token that names no key is a fault of the test.
inline unsigned long commandOf(std::string_view token) {
    for (const KeypadKey& key : kKeypad) {
        if (key.token == token) {
            return key.command;
        }
    }
    throw std::invalid_argument("no keypad key \"" + std::string(token) + '"');
}

// The keys of a sequence of tokens between blanks. A token of several digits and points ("12.5")
// types them one by one.
inline std::vector<std::string_view> keysOf(std::string_view sequence) {
    std::vector<std::string_view> keys;
    std::size_t start = 0;
    while ((start = sequence.find_first_not_of(' ', start)) != sequence.npos) {
        const std::size_t end = std::min(sequence.find(' ', start), sequence.size());
        const std::string_view token = sequence.substr(start, end - start);
        if (token.size() > 1 && token.find_first_not_of("0123456789.") == token.npos) {
            for (std::size_t k = 0; k < token.size(); ++k) {
                keys.push_back(token.substr(k, 1));
            }
        } else {
            keys.push_back(token);
        }
        start = end;
    }
    return keys;
}

}  // namespace tallix::test
