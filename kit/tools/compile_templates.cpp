// A build tool, not part of the program: reads the window templates with the kit's own reader and
// writes them out as C++ data, so that the program parses no JSON when it starts. A template the
// kit cannot read stops the build with the kit's message.
// Usage: tallix_compile_templates OUTPUT.cpp TEMPLATE.json...   (each template named <id>.json)
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "kit/exception.h"
#include "qt/dialog_template.h"

namespace {

using namespace tallix;

// A string literal holding `text` in UTF-8, with what C++ would read otherwise escaped. Octal
// escapes, unlike hexadecimal ones, cannot swallow the digits that follow them.
std::string literal(const QString& text) {
    if (text.isEmpty()) {
        return "{}";
    }
    std::string out = "QStringLiteral(\"";
    char previous = 0;
    for (const char c : text.toStdString()) {
        if (c == '"' || c == '\\' || (c == '?' && previous == '?')) {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out += c;
        }
        previous = c;
    }
    return out + "\")";
}

std::string literals(const QStringList& texts) {
    std::string out = "{";
    for (const QString& text : texts) {
        out += (out.size() > 1 ? ", " : "") + literal(text);
    }
    return out + "}";
}

std::string colour(const std::optional<QColor>& colour) {
    if (!colour) {
        return "std::nullopt";
    }
    return "QColor(" + std::to_string(colour->red()) + ", " + std::to_string(colour->green()) +
           ", " + std::to_string(colour->blue()) + ")";
}

const char* className(ControlClass controlClass) {
    switch (controlClass) {
        case ControlClass::frame:
            return "ControlClass::frame";
        case ControlClass::button:
            return "ControlClass::button";
        case ControlClass::entryField:
            return "ControlClass::entryField";
        case ControlClass::staticText:
            return "ControlClass::staticText";
    }
    return "";
}

std::string menuItems(const std::vector<MenuItem>& items) {
    std::string out = "{";
    for (const auto& [command, text] : items) {
        out += std::string(out.size() > 1 ? ", " : "") + "{.command = " +
               (command == MenuCommand::copy ? "MenuCommand::copy" : "MenuCommand::paste") +
               ", .text = " + literal(text) + "}";
    }
    return out + "}";
}

// One initialiser of every field, in the order of declaration. The binding names each field, so
// that a field added to ControlTemplate stops this tool from compiling until it writes it too.
std::string window(const ControlTemplate& control) {
    const auto& [id, controlClass, text, style, frameFlags, x, y, width, height, foreground,
                 background, fontPoints, fontFace, fontBold, fontItalic, textLimit, name,
                 description, menu, announcement, menuAnnouncement, role] = control;
    std::ostringstream out;
    out << std::boolalpha << "{.id = " << id << ", .controlClass = " << className(controlClass)
        << ", .text = " << literal(text) << ", .style = " << literals(style)
        << ", .frameFlags = " << literals(frameFlags) << ", .x = " << x << ", .y = " << y
        << ", .width = " << width << ", .height = " << height
        << ", .foreground = " << colour(foreground) << ", .background = " << colour(background)
        << ", .fontPoints = " << fontPoints << ", .fontFace = " << literal(fontFace)
        << ", .fontBold = " << fontBold << ", .fontItalic = " << fontItalic
        << ", .textLimit = " << textLimit << ", .name = " << literal(name)
        << ", .description = " << literal(description) << ", .menu = " << menuItems(menu)
        << ", .announcement = " << literal(announcement)
        << ", .menuAnnouncement = " << literal(menuAnnouncement) << ", .role = " << literal(role)
        << "}";
    return out.str();
}

[[noreturn]] void fail(const char* tool, const QString& path, const std::string& problem) {
    std::fprintf(stderr, "%s: %s: %s\n", tool, qPrintable(path), problem.c_str());
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp TEMPLATE.json...\n", argv[0]);
        return 2;
    }
    std::map<unsigned long, std::string> cases;
    std::string sources;
    for (int argument = 2; argument < argc; ++argument) {
        const QString path = QString::fromLocal8Bit(argv[argument]);
        bool isNumber = false;
        const unsigned long id = QFileInfo(path).completeBaseName().toULong(&isNumber);
        if (!isNumber) {
            fail(argv[0], path, "a template's file is named by its identifier, <id>.json");
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(argv[0], path, "cannot be read: " + file.errorString().toStdString());
        }
        DialogTemplate dialog;
        try {
            dialog = parseDialogTemplate(id, file.readAll());
        } catch (const IException& error) {
            fail(argv[0], path, error.what());
        }
        std::string code = "        case " + std::to_string(id) +
                           ":\n            return DialogTemplate{\n                .frame = " +
                           window(dialog.frame) + ",\n                .controls = {\n";
        for (const ControlTemplate& control : dialog.controls) {
            code += "                    " + window(control) + ",\n";
        }
        code += "                },\n            };\n";
        if (!cases.emplace(id, code).second) {
            fail(argv[0], path, "a second template " + std::to_string(id));
        }
        sources += (sources.empty() ? "" : ", ") + QFileInfo(path).fileName().toStdString();
    }

    std::string out = "// Written by tallix_compile_templates from " + sources +
                      " in resources/dialogs\n"
                      "// when the program was built: change the templates, not this file.\n"
                      "#include <QColor>\n#include <QString>\n#include <optional>\n\n"
                      "#include \"qt/dialog_template.h\"\n#include \"qt/template_table.h\"\n\n"
                      "namespace tallix {\n\n"
                      "std::optional<DialogTemplate> compiledDialogTemplate(unsigned long id) {\n"
                      "    switch (id) {\n";
    for (const auto& [id, code] : cases) {
        out += code;
    }
    out += "    }\n    return std::nullopt;\n}\n\n}  // namespace tallix\n";

    const QString outputPath = QString::fromLocal8Bit(argv[1]);
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(out.data(), static_cast<qint64>(out.size())) !=
            static_cast<qint64>(out.size()) ||
        !output.commit()) {
        fail(argv[0], outputPath, "cannot be written: " + output.errorString().toStdString());
    }
    return 0;
}
