// Who the program is: its names, its icon and every sentence that names it, handed to the kit.
#include "program_identity.h"

#include "kit/translatable.h"

namespace tallix {

IProgramIdentity programIdentity(const char* startedAs) {
    IProgramIdentity identity;
    identity.applicationId = TALLIX_APP_ID;
    // Also the name of its translation catalogues, tallix_<language>.
    identity.name = "tallix";
    identity.iconId = 1;
    identity.command = startedAs;
    //: Said on a machine without a display; %1 is the command that started the program.
    identity.noDisplay = TALLIX_TRANSLATABLE(
        "Program",
        "Tallix needs a graphical display and found none (DISPLAY is not set); to run it "
        "without one, start it under a virtual display: xvfb-run %1");
    //: Said when no display could be reached; %1 names those tried, such as: the X display ":1"
    identity.unreachableDisplay =
        TALLIX_TRANSLATABLE("Program", "Tallix cannot show its window: it could not reach %1.");
    return identity;
}

}  // namespace tallix
