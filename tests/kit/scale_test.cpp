// Run once per screen scale (QT_SCALE_FACTOR, set by the test's registration), with Qt's SVG
// image plugin and without it: the pictures on the graphic keys are drawn for the screen's device
// pixel ratio, pixel for pixel, so that they stay as sharp as the text beside them. They are the
// SVG drawn at that size wherever the build drew them ahead for the ratio or the plugin can draw
// them; elsewhere the nearest size drawn ahead, a larger one first, scaled smoothly.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "drawn_svg.h"
#include "kit/current_application.h"
#include "kit/frame_window.h"
#include "kit/graphic_push_button.h"
#include "kit/resource_id.h"
#include "kit_test_support.h"
#include "ui/graphic_keys.h"

namespace tallix::test {
namespace {

// The sizes in pixels that the build drew the picture at, ascending.
std::vector<int> sizesDrawnAhead(const QString& picture) {
    std::vector<int> sizes;
    for (const QString& file : QDir(picture).entryList(QDir::Files)) {
        sizes.push_back(QFileInfo(file).completeBaseName().toInt());
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// The picture (a resource path without suffix) as a key is to show it at `pixels` px square.
QImage expectedPicture(const QString& picture, int pixels) {
    const QString svg = picture + QStringLiteral(".svg");
    const std::vector<int> ahead = sizesDrawnAhead(picture);
    if (svgPluginLoaded() || std::binary_search(ahead.begin(), ahead.end(), pixels)) {
        return drawn(svg, pixels);
    }
    const auto larger = std::lower_bound(ahead.begin(), ahead.end(), pixels);
    const int source = larger != ahead.end() ? *larger : ahead.back();
    // A pixmap holds its pixels premultiplied, as the screen gets them.
    return drawn(svg, source)
        .scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32);
}

// The key's picture as the screen gets it, in device pixels.
QImage shownOn(const QPushButton& key, qreal ratio) {
    const QPixmap pixmap = key.icon().pixmap(key.iconSize(), ratio);
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio) << "a picture drawn for another screen";
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether `shown` is the middle of the picture as expected for one of `sizes` at the ratio.
bool isDrawingOf(const QImage& shown, const QString& picture, std::initializer_list<int> sizes,
                 qreal ratio) {
    for (const int size : sizes) {
        const QImage whole = expectedPicture(picture, qRound(size * ratio));
        // An odd pixel left over lies right of and below the middle.
        const QPoint corner((whole.width() - shown.width()) / 2,
                            (whole.height() - shown.height()) / 2);
        if (shown == whole.copy(QRect(corner, shown.size()))) {
            return true;
        }
    }
    return false;
}

using ScaleTest = KitTest;

TEST_F(ScaleTest, KeysShowTheirPicturesDrawnForTheScreensPixelRatio) {
    const qreal ratio = qApp->devicePixelRatio();
    ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble())
        << "the test runs at the scale it is registered for";
    ASSERT_EQ(svgPluginLoaded(), !qEnvironmentVariableIsSet("TALLIX_TEST_WITHOUT_SVG"))
        << "the test runs with or without the SVG plugin as registered";
    const MessageLog messages;
    IFrameWindow frame{IResourceId(256)};

    // The template's bitmap, before the icons replace it.
    const auto* placeholder = controlOf<QPushButton>(frame, 1003);
    EXPECT_TRUE(isDrawingOf(shownOn(*placeholder, ratio), QStringLiteral(":/tallix/bitmaps/1"),
                            {32}, ratio));

    const IResourceLibrary& library = ICurrentApplication::current().userResourceLibrary();
    for (const auto& [id, icon] : kGraphicKeys) {
        SCOPED_TRACE("key " + std::to_string(id));
        IGraphicPushButton(id, &frame).setGraphic(library.loadIcon(icon));
        const QString picture = QStringLiteral(":/tallix/icons/%1").arg(icon);
        EXPECT_TRUE(isDrawingOf(shownOn(*controlOf<QPushButton>(frame, id), ratio), picture,
                                {IconImage::largeSize, IconImage::smallSize}, ratio));
    }
    // Looking for a picture that was not drawn ahead is no reason to say anything.
    EXPECT_EQ(messages.containing(":/tallix/"), std::vector<std::string>());
}

}  // namespace
}  // namespace tallix::test
