// The languages the environment asks for, as gettext reads them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tallix {

// The value of an environment variable, null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The languages the user asks for, most wanted first, read from the environment as gettext
// reads it: the list in LANGUAGE (separated by colons), then the locale of messages (the first
// of LC_ALL, LC_MESSAGES and LANG that is set). Under the C or POSIX locale, or none, LANGUAGE
// does not count and the list is empty. Each language is given without its codeset or
// modifier: "de_DE.UTF-8" is "de_DE".
std::vector<std::string> preferredLanguages(const EnvironmentLookup& environment);

}  // namespace tallix
