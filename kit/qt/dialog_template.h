// The template reader's form of a window template: a frame and its controls, read from JSON.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tallix {

enum class ControlClass { frame, button, entryField, staticText };

// What an item of a control's own menu asks the frame for.
enum class MenuCommand { copy, paste };

struct MenuItem {
    MenuCommand command = MenuCommand::copy;
    QString text;
};

// One window of a dialog template: the frame or one of its controls. Positions and sizes are in
// dialog units, measured from the lower-left corner of the screen (frame) or of the frame
// (control), with y growing upwards.
struct ControlTemplate {
    unsigned long id = 0;
    ControlClass controlClass = ControlClass::button;
    QString text;
    QStringList style;       // WS_, BS_, ES_, SS_ and DT_ flag names
    QStringList frameFlags;  // FCF_ flag names; frames only
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::optional<QColor> foreground;  // none: the class default
    std::optional<QColor> background;
    int fontPoints = 0;  // 0: no font of its own
    QString fontFace;
    bool fontBold = false;
    bool fontItalic = false;
    int textLimit = 0;
    // For assistive technology: what the control is called (empty: its own text) and what it
    // does. A key or a line shows its description as its tooltip.
    QString name;
    QString description;
    std::vector<MenuItem> menu;  // the control's own menu; empty: none
    // What a screen reader is told when a line's text changes, "%1" standing for the text without
    // its padding; empty: nothing.
    QString announcement;
    // What a screen reader is told when the control's menu opens, "%1" standing for its items.
    QString menuAnnouncement;
    // What a frame is to assistive technology: "dialog", or empty for a plain frame.
    QString role;

    bool hasStyle(const char* name) const { return style.contains(QLatin1String(name)); }
    bool hasFrameFlag(const char* name) const { return frameFlags.contains(QLatin1String(name)); }
};

struct DialogTemplate {
    ControlTemplate frame;
    std::vector<ControlTemplate> controls;  // in creation order, which is also z-order
};

// Template `id` of resources/dialogs, as bound into the program, read when a frame is built.
// Raises IException naming the identifier when there is no such template, or when it is broken.
DialogTemplate loadDialogTemplate(unsigned long id);
// Reads a template from its JSON form. Raises IException naming `id` when the template is broken.
DialogTemplate parseDialogTemplate(unsigned long id, const QByteArray& json);

}  // namespace tallix
