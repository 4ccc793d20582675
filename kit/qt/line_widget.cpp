// The entry field's widget: a display line that shows its text, offers its menu and announces
// its changes.
#include "qt/line_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <utility>

#include "qt/accessibility.h"
#include "qt/translation.h"

namespace tallix {

LineWidget::LineWidget(const ControlTemplate& control, QWidget* frame, MenuRequest onMenu,
                       Announce announce)
    : QLineEdit(frame),
      menu_(control.menu),
      onMenu_(std::move(onMenu)),
      announcement_(translated(TALLIX_TEMPLATE_CONTEXT, control.announcement)),
      menuAnnouncement_(translated(TALLIX_TEMPLATE_CONTEXT, control.menuAnnouncement)),
      announce_(std::move(announce)) {
    installLineAccessibility();
    setContextMenuPolicy(menu_.empty() ? Qt::NoContextMenu : Qt::DefaultContextMenu);
}

void LineWidget::showText(const QString& text) {
    const QString before = value();
    setText(text);
    const QString after = value();
    if (after == before) {
        return;
    }
    announcing_ = true;
    QAccessibleTextUpdateEvent update(this, 0, before, after);
    QAccessible::updateAccessibility(&update);
    announcing_ = false;
    // A screen reader speaks a text change only when a key of its own caused it; the
    // announcement is spoken whatever caused it: a typed key, a click, a press through
    // assistive technology.
    if (!announcement_.isEmpty()) {
        announce_(announcement_.arg(after));
    }
}

QString LineWidget::value() const {
    return text().trimmed();
}

int LineWidget::padding() const {
    const QString shown = text();
    int blanks = 0;
    while (blanks < shown.size() && shown.at(blanks).isSpace()) {
        ++blanks;
    }
    return blanks;
}

QRect LineWidget::valueCharacterRect(int offset) const {
    if (offset < 0 || offset >= value().size()) {
        return QRect();
    }
    // The text is drawn right-aligned and the cursor stays at its end, so each character lies
    // the width of what follows it to the left of the cursor.
    const QString shown = text();
    const int index = padding() + offset;
    const QFontMetrics metrics(font());
    const QRect end = cursorRect();
    const int right = end.center().x() - metrics.horizontalAdvance(shown.mid(index + 1));
    const int width = metrics.horizontalAdvance(shown.at(index));
    return QRect(right - width, end.top(), width, end.height());
}

int LineWidget::valueOffsetAt(const QPoint& point) const {
    const int count = static_cast<int>(value().size());
    for (int offset = 0; offset < count; ++offset) {
        if (valueCharacterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

// The mouse neither selects nor moves the cursor: the line is a display.
void LineWidget::mousePressEvent(QMouseEvent* event) {
    event->ignore();
}

void LineWidget::mouseMoveEvent(QMouseEvent* event) {
    event->ignore();
}

void LineWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->ignore();
}

void LineWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->ignore();
}

void LineWidget::contextMenuEvent(QContextMenuEvent* event) {
    // On the heap: if the frame goes while the menu is open, the menu goes with it.
    const QPointer<QMenu> menu = new QMenu(this);
    // A child would take the line's colours and font; the menu looks like any other, and reads
    // in the direction of the user's language.
    menu->setPalette(QApplication::palette(menu));
    menu->setFont(QApplication::font(menu));
    menu->setLayoutDirection(QGuiApplication::layoutDirection());
    std::vector<std::pair<QAction*, MenuCommand>> actions;
    for (const MenuItem& item : menu_) {
        actions.emplace_back(menu->addAction(translated(TALLIX_TEMPLATE_CONTEXT, item.text)),
                             item.command);
    }
    // A screen reader does not see a popup menu appear; it is told of the menu and its items once
    // the menu is on the screen and takes the keys.
    if (!menuAnnouncement_.isEmpty()) {
        QStringList items;
        for (const auto& [action, command] : actions) {
            items.append(action->text());
        }
        QTimer::singleShot(0, menu, [this, items] {
            announce_(menuAnnouncement_.arg(items.join(QStringLiteral(", "))));
        });
    }
    QAction* chosen = menu->exec(event->globalPos());
    if (menu.isNull()) {
        return;
    }
    std::optional<MenuCommand> asked;
    for (const auto& [action, command] : actions) {
        if (action == chosen) {
            asked = command;
        }
    }
    delete menu.data();
    if (asked && onMenu_) {
        onMenu_(*asked);
    }
}

}  // namespace tallix
