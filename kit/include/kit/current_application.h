#pragma once

#include "kit/resource_library.h"

namespace tallix {

// The running program as the window kit sees it: its own resources and its run loop.
class ICurrentApplication {
public:
    static ICurrentApplication& current();

    IResourceLibrary& userResourceLibrary();

    // Runs the message loop until it ends: when an unowned top-level window is destroyed and
    // none remains, or on SIGTERM or SIGINT. Returns afterwards.
    void run();

private:
    ICurrentApplication() = default;
    IResourceLibrary userResources_;
};

}  // namespace tallix
