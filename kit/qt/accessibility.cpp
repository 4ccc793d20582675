// What assistive technology sees of lines and controls: their names, a line's value and its focus.
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "qt/line_widget.h"
#include "qt/translation.h"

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

}  // namespace

void installLineAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(lineInterface);
        otherUpdateHandler = QAccessible::installUpdateHandler(filterLineUpdates);
        return true;
    }();
    (void)installed;
}

void applyNames(QWidget& widget, const ControlTemplate& control) {
    // In the user's language; a name that repeats the caption has no translation and stays.
    if (!control.name.isEmpty()) {
        widget.setAccessibleName(translated(TALLIX_TEMPLATE_CONTEXT, control.name));
    }
    if (control.description.isEmpty()) {
        return;
    }
    const QString description = translated(TALLIX_TEMPLATE_CONTEXT, control.description);
    widget.setAccessibleDescription(description);
    // A static text says what it is by itself; a tooltip on it would only repeat that.
    if (control.controlClass == ControlClass::button ||
        control.controlClass == ControlClass::entryField) {
        widget.setToolTip(description);
    }
}

}  // namespace tallix
