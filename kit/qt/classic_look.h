#pragma once

#include <QFont>
#include <QPalette>
#include <QProxyStyle>

namespace tallix {

// The colours the templates were drawn against: black text on light grey window, dialog and
// button faces, white entry fields. A template that leaves a colour to the system gets these,
// never the desktop theme's, so a dark theme cannot put white text on a template's pale
// background.
QPalette classicPalette();

// The title bar the kit draws itself where the window system draws none: the classic system's
// active title, white on dark blue, an inactive one light grey on grey, in the system font in
// bold, with square buttons of the classic face.
struct ClassicTitleBar {
    QPalette palette;  // Window and WindowText for the bar, active and inactive; Button for keys
    QFont font;
    int height;      // pixels
    int buttonSize;  // pixels square
    int gap;         // pixels between the bar's ends, its buttons and its title
};
ClassicTitleBar classicTitleBar();

// Fusion with the push buttons of the templates' system: a flat face in the button's colour
// inside a thin bevel, sunken while pressed, a heavier outline on the default button. Fusion's
// gradient would show a template's colour nowhere.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

}  // namespace tallix
