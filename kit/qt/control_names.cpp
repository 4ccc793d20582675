#include "qt/control_names.h"

namespace tallix {

void applyNames(QWidget& widget, const ControlTemplate& control) {
    if (!control.name.isEmpty()) {
        widget.setAccessibleName(control.name);
    }
    if (control.description.isEmpty()) {
        return;
    }
    widget.setAccessibleDescription(control.description);
    // A static text says what it is by itself; a tooltip on it would only repeat that.
    if (control.controlClass == ControlClass::button ||
        control.controlClass == ControlClass::entryField) {
        widget.setToolTip(control.description);
    }
}

void applyNames(QWidget& widget, TitleBarPart part) {
    struct Names {
        const char* name;
        const char* description;
    };
    static constexpr Names names[] = {
        {"Title bar", "Drag to move the window"},
        {"Minimize", "Minimize the window"},
        {"Close", "Close the window"},
    };
    const Names& chosen = names[static_cast<int>(part)];
    widget.setAccessibleName(QString::fromLatin1(chosen.name));
    widget.setAccessibleDescription(QString::fromLatin1(chosen.description));
    if (part != TitleBarPart::bar) {
        widget.setToolTip(widget.accessibleDescription());
    }
}

}  // namespace tallix
