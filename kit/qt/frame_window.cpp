// A frame window: built from the template that its resource identifier names.
#include "kit/frame_window.h"

#include "qt/application_start.h"
#include "qt/dialog_template.h"
#include "qt/frame_widget.h"

namespace tallix {

namespace {

std::unique_ptr<WindowData> buildFrame(unsigned long templateId) {
    startWindowSystem();
    return std::make_unique<WindowData>(templateId,
                                        new FrameWidget(loadDialogTemplate(templateId)));
}

}  // namespace

IFrameWindow::IFrameWindow(const IResourceId& dialogTemplate)
    : IWindow(buildFrame(dialogTemplate.id())) {
    data().frame()->attach(this);
}

IFrameWindow& IFrameWindow::close() {
    if (isValid()) {
        data().frame()->postClose();
    }
    return *this;
}

}  // namespace tallix
