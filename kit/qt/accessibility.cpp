// What assistive technology sees of frames, lines and controls: their names and roles, a line's
// value, a button's press.
#include "qt/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>

#include "qt/announcer.h"
#include "qt/focus_stand_in.h"
#include "qt/frame_widget.h"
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
        state.focusable = standsForFocus(*line());
        state.focused = showsFocus(*line());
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

// A frame, with the status bar of its announcer, if it has one, after its controls.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(FrameWidget* frame)
        : QAccessibleWidget(frame, frame->isDialog() ? QAccessible::Dialog : QAccessible::Window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + (announcer() != nullptr ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        if (announcer() != nullptr && index == QAccessibleWidget::childCount()) {
            return QAccessible::queryAccessibleInterface(announcer());
        }
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (announcer() != nullptr && child != nullptr && child->object() == announcer()) {
            return QAccessibleWidget::childCount();
        }
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    Announcer* announcer() const { return static_cast<FrameWidget*>(widget())->announcer(); }
};

// A button. Qt's own presses a button through its action by a click that shows the button down
// for a moment and merges the presses that come meanwhile into one; this one clicks at once, so
// that every press acts.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            text = button()->text();
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        const auto* pushButton = qobject_cast<const QPushButton*>(button());
        state.defaultButton = pushButton != nullptr && pushButton->isDefault();
        if (standsForFocus(*button())) {
            state.focusable = true;
            state.focused = showsFocus(*button());
        }
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && button()->isEnabled()) {
            button()->click();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* frameInterface(const QString& className, QObject* object) {
    // A FrameWidget has no meta-object of its own, so it is asked for under its base's name.
    if (className == QLatin1String("QWidget")) {
        if (auto* frame = dynamic_cast<FrameWidget*>(object)) {
            return new FrameAccessible(frame);
        }
    }
    // The keys and the dialog's button, and the buttons of the title bar the kit draws itself.
    if (className == QLatin1String("QPushButton") ||
        className == QLatin1String("QAbstractButton")) {
        return new ButtonAccessible(static_cast<QAbstractButton*>(object));
    }
    return nullptr;
}

}  // namespace

void installFrameAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(frameInterface);
        return true;
    }();
    (void)installed;
}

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
