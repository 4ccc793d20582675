// The classic look: the templates' own colours and push buttons, whatever the desktop's theme.
#include "qt/classic_look.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace tallix {

QPalette classicPalette() {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor face(204, 204, 204);
    const QColor shadow(128, 128, 128);
    const QColor selection(0, 0, 128);
    QPalette palette;
    // Every role of every group is set, so that nothing is taken from the desktop's palette.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        palette.setColor(static_cast<QPalette::ColorRole>(role), black);
    }
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, white);
    palette.setColor(QPalette::AlternateBase, face);
    palette.setColor(QPalette::ToolTipBase, white);
    palette.setColor(QPalette::Light, white);
    palette.setColor(QPalette::Midlight, face.lighter(115));
    palette.setColor(QPalette::Mid, face.darker(130));
    palette.setColor(QPalette::Dark, shadow);
    palette.setColor(QPalette::BrightText, white);
    palette.setColor(QPalette::Highlight, selection);
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::Link, selection);
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    palette.setColor(QPalette::PlaceholderText, shadow);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, shadow);
    }
    return palette;
}

ClassicBorder classicBorder() {
    return {QColor(0, 0, 0), 1};
}

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool isDefault =
        button != nullptr && (button->features & QStyleOptionButton::DefaultButton) != 0;
    const bool sunken = (option->state & (State_Sunken | State_On)) != 0;
    const QPalette& palette = option->palette;
    const QRect& rect = option->rect;
    painter->fillRect(rect, palette.button());

    const int outline = isDefault ? 2 : 1;
    qDrawPlainRect(painter, rect, palette.color(QPalette::Shadow), outline);
    // The bevel inside the outline: light above and to the left, dark below and to the right,
    // the other way round when pressed.
    qDrawShadePanel(painter, rect.adjusted(outline, outline, -outline, -outline), palette, sunken,
                    1);
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    // A pressed button's caption moves down and to the right, into the sunken face.
    if (metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical) {
        return 1;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ClassicStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                const QPalette& palette, bool enabled, const QString& text,
                                QPalette::ColorRole textRole) const {
    // A painter takes the application's direction, not the widget's: under a language written
    // from right to left "M+" would turn into "+M" and "(" into ")".
    const Qt::LayoutDirection direction = painter->layoutDirection();
    painter->setLayoutDirection(Qt::LeftToRight);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    painter->setLayoutDirection(direction);
}

QStyle* classicStyle() {
    // A child of the application, so that it lives as long as the windows drawn with it.
    static QStyle* const style = [] {
        auto* made = new ClassicStyle;
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return style;
}

}  // namespace tallix
