// The kit's error.
#pragma once

#include <stdexcept>

namespace tallix {

// The kit's error: a template, control or icon that cannot be found, or a window system that
// cannot be started. It is raised to the program's own calls; one that a handler raises while
// the kit routes an event to it goes no further than that event and is said on standard error.
// A picture that is there but cannot be drawn raises none: the nearest one that can is shown.
class IException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tallix
