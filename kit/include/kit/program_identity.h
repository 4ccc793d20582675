// Who the program is, as it tells the kit before its first window: names, icon, sentences.
#pragma once

#include <string>

namespace tallix {

// What the desktop knows the program by and what the kit says in its name. The kit names no
// program itself: whatever is left empty here goes unsaid or unset.
struct IProgramIdentity {
    std::string applicationId;  // the name of its desktop entry, without ".desktop"
    std::string name;           // its name on the command line, which the window system sees
    unsigned long iconId = 0;   // its icon among its resources; 0: none
    // The command it was started by (argv[0]).
    std::string command;
    // Told on standard error, before status 1, when no display is named at all; "%1" stands for
    // its command.
    std::string noDisplay;
    // Told in the same way when no window system could be reached; "%1" stands for those tried.
    std::string unreachableDisplay;
    // Both sentences are told in the user's language: the kit looks them up in the context
    // "Program" of the catalogue named after the program (kit/translatable.h).
};

}  // namespace tallix
