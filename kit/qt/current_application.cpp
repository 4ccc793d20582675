// The running program as the window kit sees it: who it is, its resources and its run loop.
#include "kit/current_application.h"

#include <QApplication>
#include <utility>

#include "qt/application_start.h"

namespace tallix {

ICurrentApplication& ICurrentApplication::current() {
    static ICurrentApplication application;
    return application;
}

ICurrentApplication& ICurrentApplication::setIdentity(IProgramIdentity identity) {
    identity_ = std::move(identity);
    return *this;
}

IResourceLibrary& ICurrentApplication::userResourceLibrary() {
    return userResources_;
}

void ICurrentApplication::run() {
    startWindowSystem();
    QApplication::exec();
}

}  // namespace tallix
