// Renders both windows, with the icons on the calculator's graphic keys, and the icon set to PNG
// files, to look at the layout: render_templates OUTPUT_DIRECTORY
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "kit/current_application.h"
#include "kit/entry_field.h"
#include "kit/frame_window.h"
#include "kit/graphic_push_button.h"
#include "kit/resource_id.h"
#include "qt/pictures.h"
#include "qt/window_data.h"
#include "ui/graphic_keys.h"

using namespace tallix;

namespace {

bool save(const IWindow& frame, const QDir& directory, const char* name) {
    QWidget* widget = frame.data().widget;
    const QString path = directory.filePath(QString::fromLatin1(name));
    if (!widget->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Every icon at both sizes on a checkerboard, so that the transparent surround shows.
bool saveIconSheet(const QDir& directory) {
    constexpr int cell = 48;
    QImage sheet(13 * cell, 2 * cell, QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (int y = 0; y < sheet.height(); y += 8) {
        for (int x = 0; x < sheet.width(); x += 8) {
            painter.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(200, 200, 200) : Qt::white);
        }
    }
    const IResourceLibrary& library = ICurrentApplication::current().userResourceLibrary();
    for (unsigned long id = 1; id <= 12; ++id) {
        const IPointerHandle icon = library.loadIcon(id);
        const int left = static_cast<int>(id - 1) * cell;
        painter.drawImage(left + 4, 4, icon.image()->large(1));
        painter.drawImage(left + 8, cell + 8, icon.image()->small(1));
    }
    painter.drawImage(12 * cell + 8, 8, loadBitmap(1, 1));
    painter.end();
    const QString path = directory.filePath("icons.png");
    std::printf("%s\n", qPrintable(path));
    return sheet.save(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_templates OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.exists() && !QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    auto* calculator = new IFrameWindow(IResourceId(256));
    const IResourceLibrary& library = ICurrentApplication::current().userResourceLibrary();
    for (const auto& [key, icon] : kGraphicKeys) {
        (new IGraphicPushButton(key, calculator))->setGraphic(library.loadIcon(icon));
    }
    const std::string zero = std::string(17, ' ') + "0.";
    (new IEntryField(1001, calculator))->setText(zero);
    (new IEntryField(1030, calculator))->setText(zero);
    calculator->show();

    auto* farewell = new IFrameWindow(IResourceId(257));
    farewell->show();

    // The placeholder faces, as the template alone shows them.
    auto* placeholder = new IFrameWindow(IResourceId(256));
    placeholder->show();

    QApplication::processEvents();
    const bool saved =
        save(*calculator, directory, "256.png") && save(*farewell, directory, "257.png") &&
        save(*placeholder, directory, "256-placeholders.png") && saveIconSheet(directory);
    return saved ? 0 : 1;
}
