// The thin border a frame draws round itself where no window manager draws one.
#include <QPainter>

#include "qt/classic_look.h"
#include "qt/frame_widget.h"

namespace tallix {

void FrameWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (border_ == 0) {
        return;
    }
    QPainter painter(this);
    const QColor colour = classicBorder().colour;
    const QRect all = rect();
    painter.fillRect(QRect(all.left(), all.top(), all.width(), border_), colour);
    painter.fillRect(QRect(all.left(), all.bottom() + 1 - border_, all.width(), border_), colour);
    painter.fillRect(QRect(all.left(), all.top(), border_, all.height()), colour);
    painter.fillRect(QRect(all.right() + 1 - border_, all.top(), border_, all.height()), colour);
}

}  // namespace tallix
