// The desktop's clipboard as plain text.
#include "kit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tallix {

std::string IClipboard::text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void IClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace tallix
