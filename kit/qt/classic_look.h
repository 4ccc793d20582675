// The classic look: the templates' own colours and push buttons, whatever the desktop's theme.
#pragma once

#include <QPalette>
#include <QProxyStyle>

namespace tallix {

// The colours the templates were drawn against: black text on light grey window, dialog and
// button faces, white entry fields. A template that leaves a colour to the system gets these,
// never the desktop theme's, so a dark theme cannot put white text on a template's pale
// background.
QPalette classicPalette();

// The thin border round a frame whose template asks for one, where the kit draws it because no
// window manager does: one pixel of the classic system's window frame, black.
struct ClassicBorder {
    QColor colour;
    int width;  // pixels
};
ClassicBorder classicBorder();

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
    // The captions are written left to right as the templates draw them, whatever the
    // direction of the user's language.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// The style of every window the kit makes, the same under every desktop theme; made on first
// use, once the application exists.
QStyle* classicStyle();

}  // namespace tallix
