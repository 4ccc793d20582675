// Window templates: read from their JSON form among the program's resources, every field checked.
#include "qt/dialog_template.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "kit/exception.h"

namespace tallix {

namespace {

class TemplateReader {
public:
    explicit TemplateReader(unsigned long id) : id_(id) {}

    [[noreturn]] void fail(const std::string& problem) const {
        throw IException("dialog template " + std::to_string(id_) + ": " + problem);
    }

    ControlTemplate readWindow(const QJsonObject& object) const {
        ControlTemplate window;
        window.id = readNumber(object, "id");
        window.controlClass = readClass(object.value("class").toString());
        window.text = object.value("text").toString();
        window.style = readNames(object, "style");
        window.frameFlags = readNames(object, "frameFlags");
        window.x = readNumber(object, "x");
        window.y = readNumber(object, "y");
        window.width = readNumber(object, "width");
        window.height = readNumber(object, "height");
        window.foreground = readColour(object, "foreground");
        window.background = readColour(object, "background");
        window.textLimit = object.contains("textLimit") ? readNumber(object, "textLimit") : 0;
        if (object.contains("font")) {
            readFont(object.value("font").toString(), window);
        }
        window.name = object.value("name").toString();
        window.description = object.value("description").toString();
        for (const QJsonValue& item : object.value("menu").toArray()) {
            window.menu.push_back(readMenuItem(item.toObject()));
        }
        window.announcement = object.value("announcement").toString();
        window.menuAnnouncement = object.value("menuAnnouncement").toString();
        window.role = object.value("role").toString();
        if (!window.role.isEmpty() && window.role != QLatin1String("dialog")) {
            fail("unknown role \"" + window.role.toStdString() + "\"");
        }
        return window;
    }

private:
    int readNumber(const QJsonObject& object, const char* key) const {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isDouble() || value.toDouble() < 0) {
            fail(std::string("\"") + key + "\" is missing or not a number");
        }
        return value.toInt();
    }

    QStringList readNames(const QJsonObject& object, const char* key) const {
        QStringList names;
        for (const QJsonValue& name : object.value(QLatin1String(key)).toArray()) {
            names.append(name.toString());
        }
        return names;
    }

    ControlClass readClass(const QString& name) const {
        if (name == QLatin1String("WC_FRAME")) {
            return ControlClass::frame;
        }
        if (name == QLatin1String("WC_BUTTON")) {
            return ControlClass::button;
        }
        if (name == QLatin1String("WC_ENTRYFIELD")) {
            return ControlClass::entryField;
        }
        if (name == QLatin1String("WC_STATIC")) {
            return ControlClass::staticText;
        }
        fail("unknown window class \"" + name.toStdString() + "\"");
    }

    std::optional<QColor> readColour(const QJsonObject& object, const char* key) const {
        if (!object.contains(QLatin1String(key))) {
            return std::nullopt;
        }
        const QJsonArray rgb = object.value(QLatin1String(key)).toArray();
        if (rgb.size() != 3) {
            fail(std::string("\"") + key + "\" is not a red, green, blue triple");
        }
        return QColor(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt());
    }

    MenuItem readMenuItem(const QJsonObject& object) const {
        MenuItem item;
        const QString command = object.value("command").toString();
        if (command == QLatin1String("copy")) {
            item.command = MenuCommand::copy;
        } else if (command == QLatin1String("paste")) {
            item.command = MenuCommand::paste;
        } else {
            fail("unknown menu command \"" + command.toStdString() + "\"");
        }
        item.text = object.value("text").toString();
        if (item.text.isEmpty()) {
            fail("menu item \"" + command.toStdString() + "\" has no text");
        }
        return item;
    }

    // A presentation font such as "12.Helvetica Bold": point size, face, then attributes.
    void readFont(const QString& name, ControlTemplate& window) const {
        const qsizetype dot = name.indexOf('.');
        bool isNumber = false;
        const int points = name.left(dot).toInt(&isNumber);
        QStringList words = name.mid(dot + 1).split(' ', Qt::SkipEmptyParts);
        if (dot <= 0 || !isNumber || points <= 0 || words.isEmpty()) {
            fail("font \"" + name.toStdString() + "\" is not of the form points.face");
        }
        while (words.size() > 1 &&
               (words.last() == QLatin1String("Bold") || words.last() == QLatin1String("Italic"))) {
            (words.last() == QLatin1String("Bold") ? window.fontBold : window.fontItalic) = true;
            words.removeLast();
        }
        window.fontPoints = points;
        window.fontFace = words.join(' ');
    }

    unsigned long id_;
};

}  // namespace

DialogTemplate parseDialogTemplate(unsigned long id, const QByteArray& json) {
    const TemplateReader reader(id);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject()) {
        reader.fail("unreadable: " + error.errorString().toStdString());
    }
    const QJsonObject root = document.object();
    DialogTemplate dialog;
    dialog.frame = reader.readWindow(root.value("frame").toObject());
    if (dialog.frame.controlClass != ControlClass::frame) {
        reader.fail("its window is not a frame");
    }
    for (const QJsonValue& control : root.value("controls").toArray()) {
        dialog.controls.push_back(reader.readWindow(control.toObject()));
    }
    return dialog;
}

DialogTemplate loadDialogTemplate(unsigned long id) {
    QFile file(QStringLiteral(":/tallix/dialogs/%1.json").arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        throw IException("dialog template " + std::to_string(id) +
                         " is not among the program's resources");
    }
    return parseDialogTemplate(id, file.readAll());
}

}  // namespace tallix
