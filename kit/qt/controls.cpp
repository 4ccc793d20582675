// The controls of a frame: push buttons, pictures on them, entry fields and static texts.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "kit/entry_field.h"
#include "kit/exception.h"
#include "kit/graphic_push_button.h"
#include "kit/push_button.h"
#include "kit/static_text.h"
#include "qt/focus_stand_in.h"
#include "qt/frame_widget.h"
#include "qt/line_widget.h"
#include "qt/pictures.h"
#include "qt/window_data.h"

namespace tallix {

namespace {

// Binds to the control of this identifier that the parent's template created.
template <class Widget>
std::unique_ptr<WindowData> bindControl(unsigned long id, IWindow* parent, const char* kind) {
    if (parent == nullptr || !parent->isValid()) {
        throw IException(std::string(kind) + " " + std::to_string(id) +
                         " has no window to be found in");
    }
    auto* widget =
        parent->data().widget->findChild<Widget*>(QString::number(id), Qt::FindDirectChildrenOnly);
    if (widget == nullptr) {
        throw IException(std::string("window ") + std::to_string(parent->id()) + " has no " + kind +
                         " " + std::to_string(id));
    }
    return std::make_unique<WindowData>(id, widget);
}

template <class Widget>
Widget* widgetOf(const IWindow& window) {
    return window.isValid() ? static_cast<Widget*>(window.data().widget.data()) : nullptr;
}

}  // namespace

IPushButton::IPushButton(unsigned long id, IWindow* parent)
    : IWindow(bindControl<QPushButton>(id, parent, "push button")) {}

std::string IPushButton::text() const {
    const auto* button = widgetOf<QPushButton>(*this);
    return button != nullptr ? button->text().toStdString() : std::string();
}

IGraphicPushButton::IGraphicPushButton(unsigned long id, IWindow* parent)
    : IPushButton(id, parent) {}

IGraphicPushButton& IGraphicPushButton::setGraphic(const IPointerHandle& icon) {
    auto* button = widgetOf<QPushButton>(*this);
    if (button == nullptr || !icon.isValid()) {
        return *this;
    }
    showPicture(*button, iconImageFor(*button, *icon.image(), isLargeDisplay(button->screen())));
    return *this;
}

IEntryField::IEntryField(unsigned long id, IWindow* parent)
    : IWindow(bindControl<QLineEdit>(id, parent, "entry field")) {}

IEntryField& IEntryField::setText(const std::string& text) {
    if (auto* field = dynamic_cast<LineWidget*>(widgetOf<QLineEdit>(*this))) {
        field->showText(QString::fromStdString(text));
    }
    return *this;
}

IEntryField& IEntryField::reportFocus() {
    if (auto* field = widgetOf<QLineEdit>(*this)) {
        standForFocus(*field);
    }
    return *this;
}

std::string IEntryField::text() const {
    const auto* field = widgetOf<QLineEdit>(*this);
    return field != nullptr ? field->text().toStdString() : std::string();
}

IStaticText::IStaticText(unsigned long id, IWindow* parent)
    : IWindow(bindControl<QLabel>(id, parent, "static text")) {}

std::string IStaticText::text() const {
    const auto* label = widgetOf<QLabel>(*this);
    return label != nullptr ? label->text().toStdString() : std::string();
}

}  // namespace tallix
