// Both windows under a dark desktop theme: the templates' colours, and black text where a
// template leaves the text colour to the system, on every line, caption and farewell text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <map>

#include "qt/application_start.h"
#include "tests/ui/qt_probe.h"
#include "ui/calculator_window.h"
#include "ui/farewell_window.h"

namespace tallix {
namespace {

// A dark theme as a desktop gives it: light text on dark faces, for the whole application and
// for each kind of control the kit makes.
void useDarkTheme() {
    startWindowSystem();
    QPalette dark;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        dark.setColor(static_cast<QPalette::ColorRole>(role), QColor(238, 238, 236));
    }
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::Dark,
                      QPalette::Mid, QPalette::Shadow, QPalette::AlternateBase}) {
        dark.setColor(role, QColor(53, 53, 53));
    }
    QApplication::setPalette(dark);
    for (const char* kind : {"QPushButton", "QLineEdit", "QLabel"}) {
        QApplication::setPalette(dark, kind);
    }
}

double luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The control as drawn, without its edge, where bevels and frames lie.
QImage inside(QWidget* control, int edge) {
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return image.copy(image.rect().adjusted(edge, edge, -edge, -edge));
}

QRgb mostFrequent(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The text's contrast with its background: the background is the most frequent colour, the
// text the colour that stands out most from it (the core of the glyphs; their smoothed edges
// lie in between).
double textContrast(QWidget* control) {
    const QImage image = inside(control, qobject_cast<QLabel*>(control) != nullptr ? 0 : 3);
    const QRgb background = mostFrequent(image);
    double best = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            best = std::max(best, contrast(image.pixel(x, y), background));
        }
    }
    return best;
}

QWidget* openFrame(const char* templateId, const std::function<void()>& open) {
    const QWidgetList before = QApplication::topLevelWidgets();
    open();
    const QWidgetList frames = test::framesOpenedSince(before, templateId);
    return frames.size() == 1 ? frames.front() : nullptr;
}

TEST(DarkTheme, CalculatorTextsStandOutFromTheirBackgrounds) {
    useDarkTheme();
    QWidget* frame = openFrame("256", [] { new CalculatorWindow; });
    ASSERT_NE(frame, nullptr);
    test::settle();
    int checked = 0;
    for (auto* field : frame->findChildren<QLineEdit*>()) {
        EXPECT_GE(textContrast(field), 3.0) << "line " << field->objectName().toStdString();
        ++checked;
    }
    for (auto* key : frame->findChildren<QPushButton*>()) {
        if (!key->text().isEmpty()) {
            EXPECT_GE(textContrast(key), 3.0) << "key " << key->text().toStdString();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2 + 18);
    // The lines keep their own pale yellow and cyan.
    EXPECT_EQ(mostFrequent(inside(test::control(frame, test::kDisplayLine), 3)),
              qRgb(255, 255, 200));
    EXPECT_EQ(mostFrequent(inside(test::control(frame, test::kMemoryLine), 3)),
              qRgb(180, 255, 255));
}

TEST(DarkTheme, FarewellTextsStandOutFromTheirBackground) {
    useDarkTheme();
    QWidget* frame = openFrame("257", [] { new FarewellWindow; });
    ASSERT_NE(frame, nullptr);
    test::settle();
    for (unsigned long id = 1001; id <= 1007; ++id) {
        EXPECT_GE(textContrast(test::control(frame, id)), 3.0) << "text " << id;
    }
    EXPECT_GE(textContrast(test::control(frame, 1000)), 3.0) << "Good-bye";
}

// A key's face is the template's colour itself, from its top to its bottom, not a gradient
// around it.
TEST(DarkTheme, KeysShowTheirTemplateColourFlat) {
    useDarkTheme();
    QWidget* frame = openFrame("256", [] { new CalculatorWindow; });
    ASSERT_NE(frame, nullptr);
    test::settle();
    const std::pair<const char*, QRgb> keys[] = {
        {"7", qRgb(150, 250, 250)}, {"0", qRgb(150, 250, 250)}, {"C", qRgb(255, 255, 255)}};
    for (const auto& [id, colour] : keys) {
        const QImage face = inside(test::keyOf(frame, id), 3);
        for (int y : {0, face.height() - 1}) {
            for (int x = 0; x < face.width(); ++x) {
                ASSERT_EQ(face.pixel(x, y), colour) << "key " << id << " at " << x << ", " << y;
            }
        }
        EXPECT_EQ(mostFrequent(face), colour) << "key " << id;
    }
}

// Pressing a key shows: its bevel sinks and its caption moves, while its face keeps its colour.
TEST(DarkTheme, PressedKeyLooksPressed) {
    useDarkTheme();
    QWidget* frame = openFrame("256", [] { new CalculatorWindow; });
    ASSERT_NE(frame, nullptr);
    test::settle();
    auto* key = qobject_cast<QPushButton*>(test::keyOf(frame, "7"));
    ASSERT_NE(key, nullptr);
    const QImage up = key->grab().toImage();
    key->setDown(true);
    const QImage down = key->grab().toImage();
    key->setDown(false);
    EXPECT_NE(up, down);
    EXPECT_EQ(mostFrequent(inside(key, 3)), qRgb(150, 250, 250));
}

}  // namespace
}  // namespace tallix
