// Run once per screen scale (QT_SCALE_FACTOR, set by the test's registration): the pictures on
// the graphic keys are drawn for the screen's device pixel ratio, pixel for pixel, so that they
// stay as sharp as the text beside them.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include "kit/current_application.h"
#include "kit/frame_window.h"
#include "kit/graphic_push_button.h"
#include "kit/resource_id.h"
#include "kit_test_support.h"
#include "ui/graphic_keys.h"

namespace tallix::test {
namespace {

// The SVG drawn afresh at `pixels` px square.
QImage drawn(const QString& svg, int pixels) {
    QSvgRenderer renderer(svg);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The key's picture as the screen gets it, in device pixels.
QImage shownOn(const QPushButton& key, qreal ratio) {
    const QPixmap pixmap = key.icon().pixmap(key.iconSize(), ratio);
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio) << "a picture drawn for another screen";
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether `shown` is the middle of the SVG drawn for one of `sizes` at the ratio.
bool isDrawingOf(const QImage& shown, const QString& svg, std::initializer_list<int> sizes,
                 qreal ratio) {
    for (const int size : sizes) {
        const QImage whole = drawn(svg, qRound(size * ratio));
        QRect middle(QPoint(), shown.size());
        middle.moveCenter(whole.rect().center());
        if (shown == whole.copy(middle)) {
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
    IFrameWindow frame{IResourceId(256)};

    // The template's bitmap, before the icons replace it.
    const auto* placeholder = controlOf<QPushButton>(frame, 1003);
    EXPECT_TRUE(isDrawingOf(shownOn(*placeholder, ratio), ":/tallix/bitmaps/1.svg", {32}, ratio));

    const IResourceLibrary& library = ICurrentApplication::current().userResourceLibrary();
    for (const auto& [id, icon] : kGraphicKeys) {
        SCOPED_TRACE("key " + std::to_string(id));
        IGraphicPushButton(id, &frame).setGraphic(library.loadIcon(icon));
        const QString svg = QStringLiteral(":/tallix/icons/%1.svg").arg(icon);
        EXPECT_TRUE(isDrawingOf(shownOn(*controlOf<QPushButton>(frame, id), ratio), svg,
                                {IconImage::largeSize, IconImage::smallSize}, ratio));
    }
}

}  // namespace
}  // namespace tallix::test
