// What assistive technology sees of frames, lines and controls: their names and roles, a line's
// value, a button's press.
#pragma once

#include <QWidget>

#include "qt/dialog_template.h"

namespace tallix {

// Gives the widget the template's name and description for assistive technology; a key or a
// line also shows the description as its tooltip.
void applyNames(QWidget& widget, const ControlTemplate& control);

// From the first line on, assistive technology reads each line's value without its padding, and
// hears of a change in it from the line alone. Once per process.
void installLineAccessibility();

// From the first frame on, assistive technology sees each frame as a frame or a dialog, as its
// template says, with its announcer's status bar after its controls; and each button as one that
// acts once for each press of its action. Once per process.
void installFrameAccessibility();

}  // namespace tallix
