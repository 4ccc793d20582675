// An entry field of a frame: a line of text that the program sets.
#pragma once

#include <string>

#include "kit/window.h"

namespace tallix {

// Binds to the entry field with this identifier that the parent's template created; raises
// IException when there is none.
class IEntryField : public IWindow {
public:
    IEntryField(unsigned long id, IWindow* parent);
    // Replaces the whole text of the field.
    IEntryField& setText(const std::string& text);
    std::string text() const;
    // Assistive technology sees this field as focused while its frame has the keyboard focus,
    // so that a screen reader speaks each change of its text. Key presses still go to the
    // frame, and the field can still take no typing.
    IEntryField& reportFocus();
};

}  // namespace tallix
