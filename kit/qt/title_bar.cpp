// The title bar the kit draws where the window system draws none: its look, its names, its buttons.
#include "qt/title_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "qt/classic_look.h"
#include "qt/translation.h"

namespace tallix {

namespace {

// The parts of the title bar, which assistive technology knows by these names.
enum class TitleBarPart { bar, minimize, close };

// Gives the part its name and description, a button also its tooltip.
void applyNames(QWidget& widget, TitleBarPart part) {
    struct Names {
        const char* name;
        const char* description;
    };
    static constexpr Names names[] = {
        {QT_TRANSLATE_NOOP("TitleBar", "Title bar"),
         QT_TRANSLATE_NOOP("TitleBar", "Drag to move the window")},
        {QT_TRANSLATE_NOOP("TitleBar", "Minimize"),
         QT_TRANSLATE_NOOP("TitleBar", "Minimize the window")},
        {QT_TRANSLATE_NOOP("TitleBar", "Close"), QT_TRANSLATE_NOOP("TitleBar", "Close the window")},
    };
    const Names& chosen = names[static_cast<int>(part)];
    widget.setAccessibleName(translated("TitleBar", QString::fromLatin1(chosen.name)));
    widget.setAccessibleDescription(
        translated("TitleBar", QString::fromLatin1(chosen.description)));
    if (part != TitleBarPart::bar) {
        widget.setToolTip(widget.accessibleDescription());
    }
}

enum class Glyph { minimize, close };

// A title bar button: the classic face with its glyph drawn in the caption's colour, so that
// it keeps its size and sharpness at any scale.
class TitleButton : public QAbstractButton {
public:
    TitleButton(Glyph glyph, QWidget* parent) : QAbstractButton(parent), glyph_(glyph) {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        option.initFrom(this);
        if (isDown()) {
            option.state |= QStyle::State_Sunken;
        }
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);

        // The glyph fills the middle half of the face and follows a press into it.
        const int shift = isDown() ? 1 : 0;
        const QRectF face = QRectF(rect()).adjusted(3, 3, -3, -3);
        const qreal side = std::round(face.width() / 2);
        QRectF glyph(0, 0, side, side);
        glyph.moveCenter(face.center() + QPointF(shift, shift));
        const QColor ink = palette().color(QPalette::ButtonText);
        painter.setRenderHint(QPainter::Antialiasing);
        if (glyph_ == Glyph::minimize) {
            const qreal thickness = std::max<qreal>(2, std::round(side / 4));
            painter.fillRect(QRectF(glyph.left(), glyph.bottom() - thickness, side, thickness),
                             ink);
            return;
        }
        painter.setPen(QPen(ink, std::max<qreal>(1.5, side / 5), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(glyph.topLeft(), glyph.bottomRight());
        painter.drawLine(glyph.topRight(), glyph.bottomLeft());
    }

private:
    Glyph glyph_;
};

}  // namespace

ClassicTitleBar classicTitleBar() {
    ClassicTitleBar bar;
    bar.palette = classicPalette();
    bar.palette.setColor(QPalette::Active, QPalette::Window, QColor(0, 0, 128));
    bar.palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 255, 255));
    bar.palette.setColor(QPalette::Inactive, QPalette::Window, QColor(128, 128, 128));
    bar.palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(204, 204, 204));
    bar.font = QApplication::font();
    bar.font.setBold(true);
    // Measured from the font, so that the bar grows with the text on a screen of many dots.
    bar.gap = 2;
    bar.buttonSize = QFontMetrics(bar.font).height() + 2;
    bar.height = bar.buttonSize + 2 * bar.gap;
    return bar;
}

TitleBar::TitleBar(QWidget& frame, int width, bool minimizeButton, bool closeButton)
    : QWidget(&frame) {
    const ClassicTitleBar look = classicTitleBar();
    gap_ = look.gap;
    setStyle(classicStyle());
    setPalette(look.palette);
    setFont(look.font);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    applyNames(*this, TitleBarPart::bar);

    auto addButton = [this, &look](Glyph glyph, TitleBarPart part) {
        auto* button = new TitleButton(glyph, this);
        button->setStyle(classicStyle());
        button->setPalette(look.palette);
        button->resize(look.buttonSize, look.buttonSize);
        applyNames(*button, part);
        buttons_.append(button);
        return button;
    };
    if (closeButton) {
        // The frame's own close, as from the window manager: the frame's handlers decide.
        connect(addButton(Glyph::close, TitleBarPart::close), &QAbstractButton::clicked, &frame,
                &QWidget::close);
    }
    if (minimizeButton) {
        connect(addButton(Glyph::minimize, TitleBarPart::minimize), &QAbstractButton::clicked,
                &frame, &QWidget::showMinimized);
    }
    resize(width, look.height);
}

void TitleBar::resizeEvent(QResizeEvent*) {
    int right = width() - gap_;
    for (QWidget* button : buttons_) {
        right -= button->width();
        button->move(right, gap_);
        right -= gap_;
    }
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The title reads in the language's direction, as titles do on the desktop; the bar keeps
    // the frame's layout.
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    const QFontMetrics metrics = painter.fontMetrics();
    const int end = buttons_.isEmpty() ? width() : buttons_.last()->x();
    const QRect free(gap_, 0, end - 2 * gap_, height());
    // Shortened if need be, and centred on the bar unless that would run it under the buttons.
    const QString title = metrics.elidedText(window()->windowTitle(), Qt::ElideRight, free.width());
    const int textWidth = metrics.horizontalAdvance(title);
    const int left = std::clamp((width() - textWidth) / 2, free.left(),
                                std::max(free.left(), free.right() + 1 - textWidth));
    painter.setPen(palette().color(QPalette::WindowText));
    // Where it was placed above in either direction: the left edge is not the leading one.
    painter.drawText(QRect(left, 0, textWidth, height()),
                     Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter, title);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && window()->windowHandle() != nullptr) {
        window()->windowHandle()->startSystemMove();
    }
    event->accept();
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    // A fixed-size frame has nothing to maximize or restore: the second press does nothing.
    event->accept();
}

}  // namespace tallix
