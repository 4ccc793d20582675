#pragma once

#include <QWidget>

#include "kit/dialog_template.h"

namespace tallix {

// Gives the widget the template's name and description for assistive technology; a key or a
// line also shows the description as its tooltip.
void applyNames(QWidget& widget, const ControlTemplate& control);

}  // namespace tallix
