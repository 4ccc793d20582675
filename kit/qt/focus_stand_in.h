// A control that stands for its frame's keyboard focus, for assistive technology.
#pragma once

#include <QWidget>

namespace tallix {

// From now on assistive technology sees `control` as focused while its frame has the keyboard
// focus, and is told so each time the frame gets it, so that a screen reader follows the control.
// Keys still go to the frame.
void standForFocus(QWidget& control);
// Whether the control stands for its frame's focus, and whether it does so now.
bool standsForFocus(const QWidget& control);
bool showsFocus(const QWidget& control);

}  // namespace tallix
