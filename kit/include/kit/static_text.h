// A static text of a frame.
#pragma once

#include <string>

#include "kit/window.h"

namespace tallix {

// Binds to the static text with this identifier that the parent's template created; raises
// IException when there is none. It paints itself as its template says.
class IStaticText : public IWindow {
public:
    IStaticText(unsigned long id, IWindow* parent);
    std::string text() const;
};

}  // namespace tallix
