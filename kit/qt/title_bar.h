// The title bar the kit draws where the window system draws none: its look, its names, its buttons.
#pragma once

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace tallix {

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

// The title bar the kit draws across the top of a frame where the window system draws none
// (Wayland, where Qt's own bar would offer maximize on every window): the frame's title and
// only the buttons its template gives, Minimize and Close. Dragging it moves the window.
class TitleBar : public QWidget {
public:
    // Across the top of the frame, `width` pixels wide, as high as the classic look's bar.
    TitleBar(QWidget& frame, int width, bool minimizeButton, bool closeButton);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int gap_;
    QList<QWidget*> buttons_;  // right to left
};

}  // namespace tallix
