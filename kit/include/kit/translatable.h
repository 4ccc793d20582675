// Texts of the program's that the kit shows or prints in the user's language.
#pragma once

// Marks a text for the translators: lupdate reads TALLIX_TRANSLATABLE("context", "text") as Qt's
// QT_TRANSLATE_NOOP, and the kit looks the text up in that context of the program's catalogue
// where it uses it. The sentences of the program's identity are in the context "Program".
#define TALLIX_TRANSLATABLE(context, text) text
