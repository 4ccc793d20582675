// Who the program is: its names, its icon and every sentence that names it, handed to the kit.
#pragma once

#include "kit/program_identity.h"

namespace tallix {

// `startedAs` is the command the program was started by (argv[0]), which the hint for a machine
// without a display repeats.
IProgramIdentity programIdentity(const char* startedAs);

}  // namespace tallix
