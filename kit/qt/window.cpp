// A window of the kit: a frame or a control, its platform widget and its timers.
#include "kit/window.h"

#include <QTimerEvent>
#include <algorithm>
#include <limits>

#include "kit/event.h"
#include "kit/handler.h"
#include "qt/frame_widget.h"
#include "qt/window_data.h"

namespace tallix {

WindowData::~WindowData() {
    delete timers.data();
}

FrameWidget* WindowData::frame() const {
    return dynamic_cast<FrameWidget*>(widget.data());
}

bool WindowData::isAlive() const {
    if (widget.isNull()) {
        return false;
    }
    const auto* topLevel = dynamic_cast<const FrameWidget*>(widget->window());
    return topLevel == nullptr || !topLevel->isDestroyed();
}

bool TimerSink::start(unsigned long timerId, unsigned long milliseconds) {
    stop(timerId);
    const auto interval =
        static_cast<int>(std::min<unsigned long>(milliseconds, std::numeric_limits<int>::max()));
    const int qtTimer = startTimer(interval, Qt::PreciseTimer);
    if (qtTimer == 0) {
        return false;
    }
    qtTimers_[timerId] = qtTimer;
    return true;
}

void TimerSink::stop(unsigned long timerId) {
    auto found = qtTimers_.find(timerId);
    if (found != qtTimers_.end()) {
        killTimer(found->second);
        qtTimers_.erase(found);
    }
}

void TimerSink::timerEvent(QTimerEvent* event) {
    if (!data_.isAlive()) {
        return;
    }
    for (const auto& [timerId, qtTimer] : qtTimers_) {
        if (qtTimer == event->timerId()) {
            IEvent timerEvent(data_.window, IEvent::timer, timerId);
            data_.route(timerEvent);
            return;
        }
    }
}

IWindow::IWindow(std::unique_ptr<WindowData> data) : data_(std::move(data)) {
    data_->window = this;
}

IWindow::~IWindow() {
    for (IHandler* handler : handlers_) {
        auto& windows = handler->windows_;
        windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    }
    data_->window = nullptr;
    if (FrameWidget* frame = data_->frame()) {
        frame->attach(nullptr);
        if (!frame->isDestroyed()) {
            delete frame;
        }
    }
}

unsigned long IWindow::id() const {
    return data_->id;
}

bool IWindow::isValid() const {
    return data_->isAlive();
}

IWindow& IWindow::setFocus() {
    if (isValid()) {
        data_->wantsFocus = true;
        data_->widget->setFocus();
        if (data_->widget->isVisible()) {
            data_->widget->activateWindow();
        }
    }
    return *this;
}

IWindow& IWindow::show() {
    if (isValid()) {
        data_->widget->show();
        if (data_->wantsFocus) {
            data_->widget->activateWindow();
        }
    }
    return *this;
}

bool IWindow::startTimer(unsigned long timerId, unsigned long milliseconds) {
    if (!isValid()) {
        return false;
    }
    if (data_->timers.isNull()) {
        data_->timers = new TimerSink(data_->widget, *data_);
    }
    return data_->timers->start(timerId, milliseconds);
}

void IWindow::stopTimer(unsigned long timerId) {
    if (!data_->timers.isNull()) {
        data_->timers->stop(timerId);
    }
}

}  // namespace tallix
