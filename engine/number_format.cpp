// Numbers in the display's two forms: typing and result.
#include "engine/number_format.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

namespace tallix {

namespace {

// One fixed format for each count of decimals from 0 to 11; the # flag keeps the point of a
// whole number ("12.").
constexpr const char* kFixedFormats[] = {
    "%#19.0f", "%#19.1f", "%#19.2f", "%#19.3f", "%#19.4f",  "%#19.5f",
    "%#19.6f", "%#19.7f", "%#19.8f", "%#19.9f", "%#19.10f", "%#19.11f",
};
constexpr int kMaxPrecision = static_cast<int>(std::size(kFixedFormats)) - 1;
constexpr const char* kGeneralFormat = "%g";

void write(std::string& text, const char* format, double value) {
    // Room for the widest fixed text of any double (1.8e308 with eleven decimals, 322
    // characters), so nothing is cut.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, format, value);
    text.assign(buffer);
}

}  // namespace

void writeTypingForm(std::string& text, double value, int precision) {
    const bool known = precision >= 0 && precision <= kMaxPrecision;
    write(text, kFixedFormats[known ? precision : kMaxPrecision], value);
}

void writeResultForm(std::string& text, double value) {
    write(text, isWholeInt32(value) ? kFixedFormats[0] : kGeneralFormat, value);
}

bool isWholeInt32(double value) noexcept {
    // Converting a value outside the 64-bit range, or not a number, is undefined behaviour;
    // none of them is a 32-bit whole number anyway.
    if (!(value >= -0x1p63 && value < 0x1p63)) {
        return false;
    }
    // Keeping the low 32 bits makes any whole number beyond the 32-bit range differ from itself.
    const auto low = static_cast<std::int32_t>(static_cast<std::int64_t>(value));
    return static_cast<double>(low) == value;
}

}  // namespace tallix
