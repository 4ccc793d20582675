#include "kit/control_names.h"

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

}  // namespace tallix
