// The copy form of the display's value and the filter for pasted text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallix {

// Pasted text longer than this, in characters, is not taken at all.
inline constexpr std::size_t kPasteLimit = 1000;

// A line's text as it is copied: without the padding and without a point that ends a whole
// number ("20." copies as "20", "12.50" as "12.50"); a message copies as it reads.
std::string copyForm(std::string_view shown);

// The characters that pasting `text` types, in order, each a text the keyboard's character
// table knows: blanks, tabs and line breaks are skipped, and "×", "÷" and "−" stand for "*",
// "/" and "-". Nothing when the text holds any other character, is not valid UTF-8 or is
// longer than kPasteLimit characters: such a paste must leave the calculation as it was.
std::optional<std::vector<std::string>> pastedKeys(std::string_view text);

}  // namespace tallix
