// A control that stands for its frame's keyboard focus, for assistive technology.
#include "qt/focus_stand_in.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace tallix {

namespace {

// A child of the control that watches the control's frame.
class FocusStandIn : public QObject {
public:
    explicit FocusStandIn(QWidget& control) : QObject(&control), control_(control) {
        control.window()->installEventFilter(this);
        announce();
    }

    void announce() const {
        if (showsFocus(control_)) {
            QAccessibleEvent focus(&control_, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt tells of the frame's focus after its focus-in event; the control's report comes
        // after that.
        if (watched == control_.window() && event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, this, [this] { announce(); });
        }
        return false;
    }

private:
    QWidget& control_;
};

const FocusStandIn* standInOf(const QWidget& control) {
    for (const QObject* child : control.children()) {
        if (const auto* standIn = dynamic_cast<const FocusStandIn*>(child)) {
            return standIn;
        }
    }
    return nullptr;
}

}  // namespace

void standForFocus(QWidget& control) {
    if (standInOf(control) == nullptr) {
        new FocusStandIn(control);
    }
}

bool standsForFocus(const QWidget& control) {
    return standInOf(control) != nullptr;
}

bool showsFocus(const QWidget& control) {
    const QWidget* frame = control.window();
    return standsForFocus(control) && control.isVisible() && frame->isActiveWindow() &&
           QApplication::focusWidget() == frame;
}

}  // namespace tallix
