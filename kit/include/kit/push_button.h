// A push button of a frame.
#pragma once

#include <string>

#include "kit/window.h"

namespace tallix {

// Binds to the push button with this identifier that the parent's template created; raises
// IException when there is none. A press sends a command event with the identifier to the frame.
class IPushButton : public IWindow {
public:
    IPushButton(unsigned long id, IWindow* parent);
    std::string text() const;
};

}  // namespace tallix
