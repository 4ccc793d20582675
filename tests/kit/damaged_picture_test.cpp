// Pictures whose resources are damaged (tests/kit/damaged_pictures, bound in as icons 90 and 91
// and bitmap 90), with Qt's SVG image plugin and without it: a key shows the nearest picture that
// can be read, or keeps its caption where none can, and the damage is named once.
#include <QImage>
#include <QPushButton>
#include <memory>

#include "drawn_svg.h"
#include "kit/current_application.h"
#include "kit/exception.h"
#include "kit/frame_window.h"
#include "kit/graphic_push_button.h"
#include "kit/resource_id.h"
#include "kit_test_support.h"
#include "qt/dialog_template.h"
#include "qt/frame_widget.h"
#include "qt/pictures.h"

namespace tallix::test {
namespace {

const IResourceLibrary& library() {
    return ICurrentApplication::current().userResourceLibrary();
}

QImage straight(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

using DamagedPictureTest = KitTest;

// Icon 91 is icon 3's SVG with a damaged 40 px picture and a good 48 px one drawn ahead.
TEST_F(DamagedPictureTest, TheNearestPictureThatCanBeReadTakesTheDamagedOnesPlace) {
    const MessageLog messages;
    const QString svg = QStringLiteral(":/tallix/icons/91.svg");
    for (const qreal ratio : {1.0, 1.25}) {  // 40 and 50 px: the damaged one, one not drawn ahead
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        const int pixels = qRound(40 * ratio);
        const IPointerHandle icon = library().loadIcon(91, false);
        const QImage& image = icon.image()->large(ratio);
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        // The SVG where Qt can draw it; else the picture drawn ahead at 48 px, scaled smoothly.
        const QImage expected = svgPluginLoaded()
                                    ? drawn(svg, pixels)
                                    : drawn(svg, 48).scaled(pixels, pixels, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
        EXPECT_EQ(straight(image), straight(expected));
    }
    EXPECT_EQ(messages.containing("damaged"),
              std::vector<std::string>{":/tallix/icons/91/40.rle is damaged and cannot be read"});
}

// Icon 90 is damaged everywhere: its SVG and both pictures drawn ahead of it.
TEST_F(DamagedPictureTest, AKeyWhoseIconCannotBeReadAtAllKeepsWhatItShowed) {
    const MessageLog messages;
    IFrameWindow frame{IResourceId(256)};
    const IPointerHandle icon = library().loadIcon(90);
    ASSERT_TRUE(icon.isValid()) << "an icon that is there loads, however damaged";
    for (const qreal ratio : {1.0, 1.75, 3.5}) {
        EXPECT_TRUE(icon.image()->large(ratio).isNull());
        EXPECT_TRUE(icon.image()->small(ratio).isNull());
    }

    auto* captioned = controlOf<QPushButton>(frame, 1000);
    IGraphicPushButton(1000, &frame).setGraphic(icon);
    EXPECT_EQ(captioned->text().toStdString(), "C");
    EXPECT_TRUE(captioned->icon().isNull());

    auto* pictured = controlOf<QPushButton>(frame, 1003);
    const QImage placeholder = pictured->icon().pixmap(pictured->iconSize()).toImage();
    IGraphicPushButton(1003, &frame).setGraphic(icon);
    EXPECT_EQ(pictured->icon().pixmap(pictured->iconSize()).toImage(), placeholder);

    // Each damaged resource is named once, however often it is asked for.
    std::vector<std::string> damaged = {":/tallix/icons/90/40.rle is damaged and cannot be read",
                                        ":/tallix/icons/90/48.png is damaged and cannot be read"};
    if (svgPluginLoaded()) {
        damaged.insert(damaged.begin() + 1, ":/tallix/icons/90.svg is damaged and cannot be read");
    }
    EXPECT_EQ(messages.containing("damaged"), damaged);
}

TEST_F(DamagedPictureTest, AButtonWhoseBitmapCannotBeReadKeepsItsCaption) {
    EXPECT_TRUE(loadBitmap(90, 1).isNull());
    EXPECT_THROW(loadBitmap(2, 1), IException) << "no bitmap 2 among the resources";
    const FrameWidget frame(parseDialogTemplate(7, R"({
        "frame": {"id": 7, "class": "WC_FRAME", "x": 0, "y": 0, "width": 40, "height": 20},
        "controls": [{"id": 1, "class": "WC_BUTTON", "text": "#90", "x": 0, "y": 0,
                      "width": 20, "height": 12, "style": ["WS_VISIBLE", "BS_BITMAP"]}]})"));
    const auto* button = frame.findChild<QPushButton*>(QStringLiteral("1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), "#90");
    EXPECT_TRUE(button->icon().isNull());
}

}  // namespace
}  // namespace tallix::test
