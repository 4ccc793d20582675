// A top-level frame window built from a dialog template.
#pragma once

#include "kit/resource_id.h"
#include "kit/window.h"

namespace tallix {

// A top-level frame window built, hidden, from a dialog template of the program's resources,
// with no owner. The first frame built starts the window system. The kit's default frame
// handling destroys the frame on a close request that no handler answered.
class IFrameWindow : public IWindow {
public:
    // Raises IException naming the identifier when there is no such template.
    explicit IFrameWindow(const IResourceId& dialogTemplate);

    // Posts a close request to the frame and returns at once; it is handled when the run loop
    // delivers it, and dropped if the frame is gone by then.
    IFrameWindow& close();
};

}  // namespace tallix
