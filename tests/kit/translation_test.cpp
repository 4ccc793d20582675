#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "qt/preferred_languages.h"
#include "qt/translation.h"

namespace tallix {
namespace {

struct LanguageCase {
    std::string name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> languages;
};

// Named by its row in test lists, rather than by its bytes.
void PrintTo(const LanguageCase& row, std::ostream* out) {
    *out << row.name;
}

class PreferredLanguages : public testing::TestWithParam<LanguageCase> {};

TEST_P(PreferredLanguages, AreReadAsGettextReadsThem) {
    const LanguageCase& row = GetParam();
    const auto lookup = [&row](const char* name) -> const char* {
        const auto found = row.environment.find(name);
        return found == row.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(preferredLanguages(lookup), row.languages);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, PreferredLanguages,
    testing::Values(
        LanguageCase{"NothingSet", {}, {}},
        LanguageCase{"Lang", {{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        LanguageCase{"LcAllBeforeLcMessagesBeforeLang",
                     {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE"}},
                     {"fr_FR"}},
        LanguageCase{
            "LcMessagesBeforeLang", {{"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE"}}, {"es_ES"}},
        LanguageCase{"EmptyCountsAsUnset", {{"LC_ALL", ""}, {"LANG", "ru_RU.UTF-8"}}, {"ru_RU"}},
        LanguageCase{"LanguageListFirst",
                     {{"LANGUAGE", "pt_BR:ru"}, {"LANG", "ja_JP.UTF-8"}},
                     {"pt_BR", "ru", "ja_JP"}},
        LanguageCase{
            "LanguageEnglishFirst", {{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, {"en", "de_DE"}},
        LanguageCase{
            "EmptyListEntriesSkipped", {{"LANGUAGE", ":de::"}, {"LANG", "fr_FR"}}, {"de", "fr_FR"}},
        LanguageCase{"CodesetAndModifierDropped", {{"LANG", "sr_RS.UTF-8@latin"}}, {"sr_RS"}},
        LanguageCase{"CLocaleIgnoresLanguage", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, {}},
        LanguageCase{"PosixLocaleIgnoresLanguage", {{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}}, {}},
        LanguageCase{"NoLocaleIgnoresLanguage", {{"LANGUAGE", "de"}}, {}}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

// The first language that is English or has a catalogue wins; a language of a country without
// a catalogue of its own takes its base language's.
TEST(Translation, TakesTheFirstLanguageWithACatalogue) {
    struct Case {
        std::vector<std::string> languages;
        std::string loaded;
        const char* squareRoot;
    };
    const Case cases[] = {
        {{}, "", "Square root"},
        {{"de_DE"}, "de_DE", "Quadratwurzel"},
        {{"en", "de_DE"}, "", "Square root"},
        {{"en_GB", "de_DE"}, "", "Square root"},
        {{"th_TH", "fr_FR"}, "fr_FR", "Racine carrée"},
        {{"es_MX"}, "es_MX", "Raíz cuadrada"},
        {{"pt_PT"}, "pt_PT", "Raiz quadrada"},
        {{"pt_BR"}, "pt_BR", "Raiz quadrada"},
        {{"zh_HK", "zh_TW"}, "zh_TW", "平方根"},
        {{"ru"}, "ru", "Квадратный корень"},
        {{"uk_UA"}, "uk_UA", "Квадратний корінь"},
        {{"ar_EG"}, "ar_EG", "الجذر التربيعي"},
        {{"he"}, "he", "שורש ריבועי"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.languages));
        EXPECT_EQ(loadTranslation("tallix", row.languages), row.loaded);
        EXPECT_EQ(translated(TALLIX_TEMPLATE_CONTEXT, QStringLiteral("Square root")).toStdString(),
                  row.squareRoot);
    }
}

// Arabic and Hebrew, of the program's languages, are written from right to left; a language
// named with its country is its language's, and no language is English's.
TEST(Translation, KnowsTheDirectionOfEachLanguage) {
    const std::pair<std::string, Qt::LayoutDirection> cases[] = {
        {"", Qt::LeftToRight},      {"de", Qt::LeftToRight},    {"zh_TW", Qt::LeftToRight},
        {"ar", Qt::RightToLeft},    {"ar_EG", Qt::RightToLeft}, {"he", Qt::RightToLeft},
        {"he_IL", Qt::RightToLeft}, {"xx", Qt::LeftToRight},
    };
    for (const auto& [language, direction] : cases) {
        EXPECT_EQ(textDirection(language), direction) << language;
    }
}

TEST(Translation, LeavesTextsWithoutTranslationAsTheyAre) {
    ASSERT_EQ(loadTranslation("tallix", {"de"}), "de");
    // A key's name that is its caption, and a text of no catalogue's.
    EXPECT_EQ(translated(TALLIX_TEMPLATE_CONTEXT, QStringLiteral("7")), QStringLiteral("7"));
    EXPECT_EQ(translated("Elsewhere", QStringLiteral("Square root")),
              QStringLiteral("Square root"));
    // A program without a name has no catalogue.
    EXPECT_EQ(loadTranslation("", {"de"}), "");
    EXPECT_EQ(translated(TALLIX_TEMPLATE_CONTEXT, QStringLiteral("Square root")),
              QStringLiteral("Square root"));
}

}  // namespace
}  // namespace tallix
