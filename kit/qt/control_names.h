#pragma once

#include <QWidget>

#include "qt/dialog_template.h"

namespace tallix {

// Gives the widget the template's name and description for assistive technology; a key or a
// line also shows the description as its tooltip.
void applyNames(QWidget& widget, const ControlTemplate& control);

// The parts of the title bar that the kit draws itself, where the window system draws none.
enum class TitleBarPart { bar, minimize, close };
// Gives the part its name and description, a button also its tooltip.
void applyNames(QWidget& widget, TitleBarPart part);

}  // namespace tallix
