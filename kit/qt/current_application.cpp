#include "kit/current_application.h"

#include <QApplication>

#include "kit/resource_library.h"
#include "qt/window_system.h"

namespace tallix {

ICurrentApplication& ICurrentApplication::current() {
    static ICurrentApplication application;
    return application;
}

IResourceLibrary& ICurrentApplication::userResourceLibrary() {
    return userResources_;
}

void ICurrentApplication::run() {
    startWindowSystem();
    QApplication::exec();
}

IPointerHandle IResourceLibrary::loadIcon(unsigned long iconId, bool keepInCache) const {
    return IPointerHandle(keepInCache ? cachedIcon(iconId) : loadIconImage(iconId));
}

}  // namespace tallix
