// The program's texts in the user's language.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace tallix {

// Loads the program's catalogue (":/tallix/i18n/<program>_<language>.qm") of the first of the
// languages that is English or has one; nothing when English comes first or none has one.
// Returns the language loaded, empty for none. Called as the window system starts, before the
// kit says or shows anything; a later call replaces the catalogue.
std::string loadTranslation(const std::string& program, const std::vector<std::string>& languages);

// The text in the user's language: its translation in the catalogue's context, or the text
// itself where there is none.
QString translated(const char* context, const QString& text);

// The direction the language is written in (as loadTranslation names it); English's, left to
// right, for none.
Qt::LayoutDirection textDirection(const std::string& language);

}  // namespace tallix
