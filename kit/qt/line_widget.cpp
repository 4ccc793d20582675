#include "qt/line_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <utility>

namespace tallix {

namespace {

// What assistive technology sees of a line: its value, read-only, and focused while the line
// stands for its frame's focus.
class LineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LineAccessible(LineWidget* line)
        : QAccessibleWidget(line, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? line()->value() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.focusable = line()->reportsFocus();
        state.focused = line()->showsFocus();
        return state;
    }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return line()->value().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(line()->value().size()); }
    QRect characterRect(int offset) const override {
        const QRect rect = line()->valueCharacterRect(offset);
        return rect.isNull() ? rect : QRect(line()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return line()->valueOffsetAt(line()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return QString();
    }

private:
    LineWidget* line() const { return static_cast<LineWidget*>(widget()); }
};

QAccessibleInterface* lineInterface(const QString& className, QObject* object) {
    // A LineWidget has no meta-object of its own, so it is asked for under its base's name.
    if (className == QLatin1String("QLineEdit")) {
        if (auto* line = dynamic_cast<LineWidget*>(object)) {
            return new LineAccessible(line);
        }
    }
    return nullptr;
}

bool isTextEvent(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            return true;
        default:
            return false;
    }
}

QAccessible::UpdateHandler otherUpdateHandler = nullptr;

void filterLineUpdates(QAccessibleEvent* event);

void forwardUpdate(QAccessibleEvent* event) {
    if (otherUpdateHandler != nullptr) {
        otherUpdateHandler(event);
        return;
    }
    // Without a handler installed, Qt hands the event to the platform's accessibility bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterLineUpdates);
}

// Qt's line edit reports changes of its whole, padded text, with positions in it; the line's
// own report of its value takes their place.
void filterLineUpdates(QAccessibleEvent* event) {
    const auto* line = dynamic_cast<const LineWidget*>(event->object());
    if (line != nullptr && isTextEvent(event->type()) && !line->isAnnouncing()) {
        return;
    }
    forwardUpdate(event);
}

void installLineAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(lineInterface);
        otherUpdateHandler = QAccessible::installUpdateHandler(filterLineUpdates);
        return true;
    }();
    (void)installed;
}

}  // namespace

LineWidget::LineWidget(const ControlTemplate& control, QWidget* frame, MenuRequest onMenu)
    : QLineEdit(frame), menu_(control.menu), onMenu_(std::move(onMenu)) {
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
}

QString LineWidget::value() const {
    return text().trimmed();
}

void LineWidget::reportFocus() {
    if (reportsFocus_) {
        return;
    }
    reportsFocus_ = true;
    window()->installEventFilter(this);
    announceFocus();
}

bool LineWidget::showsFocus() const {
    return reportsFocus_ && isVisible() && window()->isActiveWindow() &&
           QApplication::focusWidget() == window();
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
    // A child would take the line's colours and font; the menu looks like any other.
    menu->setPalette(QApplication::palette(menu));
    menu->setFont(QApplication::font(menu));
    std::vector<std::pair<QAction*, MenuCommand>> actions;
    for (const MenuItem& item : menu_) {
        actions.emplace_back(menu->addAction(item.text), item.command);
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

bool LineWidget::eventFilter(QObject* watched, QEvent* event) {
    // Qt tells of the frame's focus after its focus-in event; the line's report comes after.
    if (watched == window() && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, this, [this] { announceFocus(); });
    }
    return QLineEdit::eventFilter(watched, event);
}

void LineWidget::announceFocus() {
    if (showsFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace tallix
