// The running program as the window kit sees it: who it is, its resources and its run loop.
#pragma once

#include "kit/program_identity.h"
#include "kit/resource_library.h"

namespace tallix {

class ICurrentApplication {
public:
    static ICurrentApplication& current();

    // Who the program is; to be told before its first window, which starts the window system.
    ICurrentApplication& setIdentity(IProgramIdentity identity);
    const IProgramIdentity& identity() const { return identity_; }

    IResourceLibrary& userResourceLibrary();

    // Runs the message loop until it ends: when an unowned top-level window is destroyed and
    // none remains, or on SIGTERM or SIGINT. Returns afterwards.
    void run();

private:
    ICurrentApplication() = default;
    IProgramIdentity identity_;
    IResourceLibrary userResources_;
};

}  // namespace tallix
