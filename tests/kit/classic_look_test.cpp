#include <gtest/gtest.h>
#include <qdrawutil.h>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <ostream>
#include <string>

#include "qt/classic_look.h"

namespace tallix::test {
namespace {

struct KeyCase {
    qreal ratio;
    bool isDefault;
    bool sunken;
};

void PrintTo(const KeyCase& key, std::ostream* out) {
    *out << "ratio " << key.ratio << (key.isDefault ? ", default" : ", plain")
         << (key.sunken ? ", sunken" : ", raised");
}

std::string keyCaseName(const testing::TestParamInfo<KeyCase>& info) {
    std::string ratio = std::to_string(static_cast<int>(info.param.ratio * 100));
    return "ratio" + ratio + (info.param.isDefault ? "_default" : "_plain") +
           (info.param.sunken ? "_sunken" : "_raised");
}

class KeyBevelTest : public testing::TestWithParam<KeyCase> {};

// The key's face is the classic drawing that Qt's own helpers make: a flat face, a plain outline
// (two pixels on the default key) and a one-pixel shaded panel inside it. The style draws it
// with rectangles of its own, which must land on the same device pixels at every ratio.
TEST_P(KeyBevelTest, KeyFaceIsQtsClassicDrawingPixelForPixel) {
    const KeyCase& key = GetParam();
    QPalette palette = classicPalette();
    palette.setColor(QPalette::Button, QColor(150, 250, 250));
    const int outline = key.isDefault ? 2 : 1;
    ClassicStyle style;
    for (const QRect rect : {QRect(3, 2, 41, 25), QRect(0, 0, 90, 12), QRect(5, 4, 20, 30)}) {
        SCOPED_TRACE(std::to_string(rect.width()) + "x" + std::to_string(rect.height()));
        const QSize pixels = (QSizeF(rect.right() + 8, rect.bottom() + 8) * key.ratio).toSize();
        QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(key.ratio);
        drawn.fill(Qt::red);
        QImage expected = drawn.copy();

        QStyleOptionButton option;
        option.rect = rect;
        option.palette = palette;
        option.state =
            QStyle::State_Enabled | (key.sunken ? QStyle::State_Sunken : QStyle::State_Raised);
        option.features =
            key.isDefault ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        {
            QPainter painter(&drawn);
            painter.translate(3, 1);  // as a key inside its frame is painted
            style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
        }
        {
            QPainter painter(&expected);
            painter.translate(3, 1);
            painter.fillRect(rect, palette.button());
            qDrawPlainRect(&painter, rect, palette.color(QPalette::Shadow), outline);
            qDrawShadePanel(&painter, rect.adjusted(outline, outline, -outline, -outline), palette,
                            key.sunken, 1);
        }
        EXPECT_EQ(drawn, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyBevelTest,
                         testing::Values(KeyCase{1, false, false}, KeyCase{1, false, true},
                                         KeyCase{1, true, false}, KeyCase{1, true, true},
                                         KeyCase{1.25, false, true}, KeyCase{1.5, true, false},
                                         KeyCase{2, false, false}, KeyCase{2, true, true},
                                         KeyCase{3, false, true}),
                         keyCaseName);

}  // namespace
}  // namespace tallix::test
