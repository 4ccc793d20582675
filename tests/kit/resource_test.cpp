#include <QPushButton>
#include <memory>

#include "kit/current_application.h"
#include "kit/exception.h"
#include "kit/frame_window.h"
#include "kit/graphic_push_button.h"
#include "kit/resource_id.h"
#include "kit_test_support.h"
#include "qt/frame_widget.h"
#include "qt/pictures.h"
#include "ui/graphic_keys.h"

namespace tallix::test {
namespace {

const IResourceLibrary& library() {
    return ICurrentApplication::current().userResourceLibrary();
}

bool isBlackish(QRgb pixel) {
    return qRed(pixel) < 80 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

bool isReddish(QRgb pixel) {
    return qRed(pixel) > 150 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

struct Ink {
    int opaque = 0;
    int black = 0;
    int red = 0;
};

// The glyph's pixels, told apart by colour; half-covered edge pixels count for neither colour.
Ink inkOf(const QImage& image) {
    Ink ink;
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb pixel = straight.pixel(x, y);
            if (qAlpha(pixel) < 250) {
                continue;
            }
            ++ink.opaque;
            ink.black += isBlackish(pixel);
            ink.red += isReddish(pixel);
        }
    }
    return ink;
}

TEST(Icons, EveryIconLoadsAtBothSizesWithATransparentSurround) {
    for (unsigned long id = 1; id <= 12; ++id) {
        SCOPED_TRACE("icon " + std::to_string(id));
        const IPointerHandle icon = library().loadIcon(id);
        ASSERT_TRUE(icon.isValid());
        for (const int size : {40, 32}) {
            const QImage* image = &icon.image()->image(size, 1);
            EXPECT_EQ(image->size(), QSize(size, size));
            for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1),
                                  QPoint(size - 1, size - 1)}) {
                EXPECT_EQ(qAlpha(image->pixel(corner)), 0);
            }
            const Ink ink = inkOf(*image);
            EXPECT_GT(ink.opaque, size / 4) << "no glyph";
            if (id == 3) {
                EXPECT_GT(ink.red, ink.opaque / 2) << "the arrow is red";
            } else if (id != 1) {
                EXPECT_EQ(ink.black, ink.opaque) << "a glyph in black only";
            }
        }
    }
}

TEST(Icons, CalculatorIconHasItsColours) {
    const QImage image =
        library().loadIcon(1).image()->large(1).convertToFormat(QImage::Format_ARGB32);
    const auto has = [&](auto test) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.alpha() == 255 && test(colour)) {
                    return true;
                }
            }
        }
        return false;
    };
    const auto hue = [](int low, int high) {
        return [=](const QColor& c) {
            return c.hsvSaturation() > 150 && c.value() > 150 && c.hsvHue() >= low &&
                   c.hsvHue() <= high;
        };
    };
    EXPECT_TRUE(has(hue(175, 195))) << "cyan body";
    EXPECT_TRUE(has([](const QColor& c) { return c.lightness() == 255; })) << "white display";
    EXPECT_TRUE(has(hue(100, 140))) << "green keys";
    EXPECT_TRUE(has(hue(45, 65))) << "yellow keys";
    EXPECT_TRUE(has([](const QColor& c) {
        return c.hsvSaturation() > 150 && c.value() > 150 && (c.hsvHue() < 10 || c.hsvHue() > 350);
    })) << "red keys";
    EXPECT_TRUE(has(hue(210, 240))) << "blue key";
}

TEST(Icons, CachedLoadsShareTheImageUncachedOnesDoNot) {
    const IPointerHandle first = library().loadIcon(5);
    EXPECT_EQ(library().loadIcon(5).image(), first.image());
    EXPECT_NE(library().loadIcon(5, false).image(), first.image());
}

TEST(Icons, MissingIconRaisesWithItsIdentifier) {
    for (unsigned long id : {0ul, 13ul}) {
        try {
            library().loadIcon(id);
            ADD_FAILURE() << "icon " << id << " loaded";
        } catch (const IException& error) {
            EXPECT_NE(std::string(error.what()).find("icon " + std::to_string(id)),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(Bitmaps, LandscapeIsThirtyTwoSquareInAWhiteBorder) {
    const QImage bitmap = loadBitmap(1, 1).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(bitmap.size(), QSize(32, 32));
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(bitmap.pixel(31, 31), qRgb(255, 255, 255));
    EXPECT_GT(inkOf(bitmap).red, 0) << "the sun";
}

using GraphicButtonTest = KitTest;

TEST_F(GraphicButtonTest, SetGraphicReplacesTheBitmapWithTheIcon) {
    IFrameWindow frame{IResourceId(256)};
    auto* button = controlOf<QPushButton>(frame, 1003);
    const auto redOnButton = [&] {
        return inkOf(button->icon().pixmap(button->iconSize()).toImage()).red;
    };
    const int redOfSun = redOnButton();
    IGraphicPushButton(1003, &frame).setGraphic(library().loadIcon(3));
    const QImage shown = button->icon().pixmap(button->iconSize()).toImage();
    EXPECT_EQ(inkOf(shown).black, 0) << "no trace of the landscape's dark sky";
    EXPECT_GT(redOnButton(), redOfSun) << "the red arrow";
    EXPECT_TRUE(button->text().isEmpty());
}

// Whatever the display class, the glyph on a key is whole: the picture it shows is transparent
// all along its edge.
TEST_F(GraphicButtonTest, GlyphsFitOnTheKeysAtBothDisplayClasses) {
    IFrameWindow frame{IResourceId(256)};
    for (const auto& [key, iconId] : kGraphicKeys) {
        auto* button = controlOf<QPushButton>(frame, key);
        const IPointerHandle icon = library().loadIcon(iconId);
        for (bool largeDisplay : {true, false}) {
            SCOPED_TRACE("icon " + std::to_string(iconId) + (largeDisplay ? " large" : " small"));
            showPicture(*button, iconImageFor(*button, *icon.image(), largeDisplay));
            const QImage shown = button->icon()
                                     .pixmap(button->iconSize())
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(shown.isNull());
            for (int x = 0; x < shown.width(); ++x) {
                ASSERT_EQ(qAlpha(shown.pixel(x, 0)), 0) << "cut at the top";
                ASSERT_EQ(qAlpha(shown.pixel(x, shown.height() - 1)), 0) << "cut at the bottom";
            }
            for (int y = 0; y < shown.height(); ++y) {
                ASSERT_EQ(qAlpha(shown.pixel(0, y)), 0) << "cut at the left";
                ASSERT_EQ(qAlpha(shown.pixel(shown.width() - 1, y)), 0) << "cut at the right";
            }
        }
    }
}

}  // namespace
}  // namespace tallix::test
