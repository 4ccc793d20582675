#pragma once

#include <array>

namespace tallix {

// The calculator's keys with a picture, in the template's field order, and the icon each shows
// instead of the template's placeholder bitmap.
struct GraphicKey {
    unsigned long control;
    unsigned long icon;
};

inline constexpr auto kGraphicKeys = std::to_array<GraphicKey>({
    {1010, 2},   // square root
    {1003, 3},   // backspace arrow
    {1014, 4},   // power
    {1019, 5},   // times
    {1020, 6},   // divide
    {1024, 7},   // plus
    {1025, 8},   // minus
    {1027, 9},   // decimal point
    {1028, 11},  // equals
    {1015, 10},  // reciprocal
    {1029, 12},  // sign change
});

}  // namespace tallix
