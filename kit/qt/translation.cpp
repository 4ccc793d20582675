// The program's texts in the user's language.
#include "qt/translation.h"

#include <QTranslator>
#include <memory>

namespace tallix {

namespace {

// Null while the program speaks English.
std::unique_ptr<QTranslator>& catalogue() {
    static std::unique_ptr<QTranslator> loaded;
    return loaded;
}

bool isEnglish(const std::string& language) {
    return language == "en" || language.starts_with("en_");
}

}  // namespace

std::string loadTranslation(const std::string& program, const std::vector<std::string>& languages) {
    catalogue().reset();
    if (program.empty()) {
        return {};
    }
    for (const std::string& language : languages) {
        if (isEnglish(language)) {
            return {};
        }
        // Only this language and its base language (pt_BR, then pt), never the bare name
        // that QTranslator would try last.
        auto translator = std::make_unique<QTranslator>();
        const QString name = QString::fromStdString(program + "_" + language);
        if (translator->load(name, QStringLiteral(":/tallix/i18n"), QStringLiteral("_"))) {
            catalogue() = std::move(translator);
            return language;
        }
    }
    return {};
}

QString translated(const char* context, const QString& text) {
    const std::unique_ptr<QTranslator>& translator = catalogue();
    if (translator == nullptr || text.isEmpty()) {
        return text;
    }
    const QString translation = translator->translate(context, text.toUtf8().constData());
    return translation.isEmpty() ? text : translation;
}

}  // namespace tallix
