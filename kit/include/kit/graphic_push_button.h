// A push button that shows a picture instead of a caption.
#pragma once

#include "kit/pointer_handle.h"
#include "kit/push_button.h"

namespace tallix {

// A push button that shows a picture instead of a caption.
class IGraphicPushButton : public IPushButton {
public:
    IGraphicPushButton(unsigned long id, IWindow* parent);
    // The button shows the icon from now on; it keeps its own reference to it. An icon that
    // cannot be drawn at all (its resources damaged) leaves the button as it was.
    IGraphicPushButton& setGraphic(const IPointerHandle& icon);
};

}  // namespace tallix
