// The kit's error.
#pragma once

#include <stdexcept>

namespace tallix {

// The kit's error: a template, control or icon that cannot be found, or a window system
// that cannot be started. The program catches none of them.
class IException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tallix
