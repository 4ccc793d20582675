// Who the program is: its names, its icon and every sentence that names it, handed to the kit.
#include "program_identity.h"

#include <string>

namespace tallix {

IProgramIdentity programIdentity(const char* startedAs) {
    IProgramIdentity identity;
    identity.applicationId = TALLIX_APP_ID;
    identity.name = "tallix";
    identity.iconId = 1;
    identity.noDisplay =
        std::string(
            "Tallix needs a graphical display and found none (DISPLAY is not set); to run "
            "it without one, start it under a virtual display: xvfb-run ") +
        startedAs;
    identity.unreachableDisplay = "Tallix cannot show its window: it could not reach %1.";
    return identity;
}

}  // namespace tallix
