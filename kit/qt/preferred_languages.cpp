// The languages the environment asks for, as gettext reads them.
#include "qt/preferred_languages.h"

#include <string_view>

namespace tallix {

namespace {

const char* firstSet(const EnvironmentLookup& environment,
                     std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = environment(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return nullptr;
}

std::string withoutCodesetAndModifier(std::string_view locale) {
    return std::string(locale.substr(0, locale.find_first_of(".@")));
}

}  // namespace

std::vector<std::string> preferredLanguages(const EnvironmentLookup& environment) {
    const char* messages = firstSet(environment, {"LC_ALL", "LC_MESSAGES", "LANG"});
    const std::string locale = messages != nullptr ? withoutCodesetAndModifier(messages) : "";
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return {};
    }
    std::vector<std::string> languages;
    std::string_view list =
        firstSet(environment, {"LANGUAGE"}) != nullptr ? environment("LANGUAGE") : "";
    while (!list.empty()) {
        const std::size_t end = list.find(':');
        const std::string language = withoutCodesetAndModifier(list.substr(0, end));
        if (!language.empty()) {
            languages.push_back(language);
        }
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    languages.push_back(locale);
    return languages;
}

}  // namespace tallix
