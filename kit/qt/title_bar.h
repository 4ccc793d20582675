#pragma once

#include <QWidget>

namespace tallix {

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
