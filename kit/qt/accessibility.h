// What assistive technology sees of lines and controls: their names, a line's value and its focus.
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

}  // namespace tallix
