// The program's texts in the user's language.
#include "qt/translation.h"

#include <QLocale>
#include <QTranslator>
#include <memory>

namespace tallix {

namespace {

// Null while the program speaks English. Like the windows, never deleted while the program
// runs: a QObject has no business being destroyed after the application's end.
QTranslator*& catalogue() {
    static QTranslator* loaded = nullptr;
    return loaded;
}

bool isEnglish(const std::string& language) {
    return language == "en" || language.starts_with("en_");
}

}  // namespace

std::string loadTranslation(const std::string& program, const std::vector<std::string>& languages) {
    delete catalogue();
    catalogue() = nullptr;
    if (program.empty()) {
        return {};
    }
    for (const std::string& language : languages) {
        if (isEnglish(language)) {
            return {};
        }
        // The language, then its base language: QTranslator drops the name's last part until
        // a catalogue is found (tallix_pt_BR, tallix_pt, tallix; there is no bare one).
        auto translator = std::make_unique<QTranslator>();
        const QString name = QString::fromStdString(program + "_" + language);
        if (translator->load(name, QStringLiteral(":/tallix/i18n"), QStringLiteral("_"))) {
            catalogue() = translator.release();
            return language;
        }
    }
    return {};
}

QString translated(const char* context, const QString& text) {
    const QTranslator* translator = catalogue();
    if (translator == nullptr || text.isEmpty()) {
        return text;
    }
    const QString translation = translator->translate(context, text.toUtf8().constData());
    return translation.isEmpty() ? text : translation;
}

Qt::LayoutDirection textDirection(const std::string& language) {
    // An unknown language is the C locale's, left to right.
    return QLocale(QString::fromStdString(language)).textDirection();
}

}  // namespace tallix
