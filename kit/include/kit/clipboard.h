// The desktop's clipboard as plain text.
#pragma once

#include <string>

namespace tallix {

// The desktop's clipboard, as plain text in UTF-8.
class IClipboard {
public:
    // The clipboard's text; empty when it holds no text.
    static std::string text();
    static void setText(const std::string& text);
};

}  // namespace tallix
