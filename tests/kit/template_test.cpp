#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <memory>
#include <optional>

#include "kit/entry_field.h"
#include "kit/exception.h"
#include "kit/frame_window.h"
#include "kit/push_button.h"
#include "kit/resource_id.h"
#include "kit/static_text.h"
#include "kit_test_support.h"
#include "qt/classic_look.h"
#include "qt/dialog_template.h"

namespace tallix::test {
namespace {

enum class Kind { button, graphicButton, entryField, staticText };

struct Rgb {
    int red, green, blue;
};

struct ControlRow {
    unsigned long id;
    Kind kind;
    const char* text;
    int x, y, width, height;
    std::optional<Rgb> foreground;
    std::optional<Rgb> background;
    int points;  // 0: the class default
    bool bold;
};

constexpr Rgb darkRed{150, 0, 0}, darkGreen{0, 100, 0}, darkBlue{0, 0, 150};
constexpr Rgb white{255, 255, 255}, lightCyan{150, 250, 250};

// Template 256 in template order, as the layout tables give it.
const ControlRow calculatorRows[] = {
    {1000, Kind::button, "C", 2, 84, 20, 12, darkRed, white, 12, true},
    {1002, Kind::button, "CE", 24, 84, 20, 12, darkRed, white, 12, true},
    {1004, Kind::button, "(", 68, 84, 20, 12, {}, white, 12, true},
    {1005, Kind::button, ")", 90, 84, 20, 12, {}, white, 12, true},
    {1006, Kind::button, "MC", 2, 70, 20, 12, darkGreen, white, 12, false},
    {1007, Kind::button, "MR", 24, 70, 20, 12, darkGreen, white, 12, false},
    {1008, Kind::button, "M+", 46, 70, 20, 12, darkGreen, white, 12, false},
    {1009, Kind::button, "M-", 68, 70, 20, 12, darkGreen, white, 12, false},
    {1011, Kind::button, "7", 2, 56, 20, 12, darkBlue, lightCyan, 12, true},
    {1012, Kind::button, "8", 24, 56, 20, 12, darkBlue, lightCyan, 12, true},
    {1013, Kind::button, "9", 46, 56, 20, 12, darkBlue, lightCyan, 12, true},
    {1016, Kind::button, "4", 2, 42, 20, 12, darkBlue, lightCyan, 12, true},
    {1017, Kind::button, "5", 24, 42, 20, 12, darkBlue, lightCyan, 12, true},
    {1018, Kind::button, "6", 46, 42, 20, 12, darkBlue, lightCyan, 12, true},
    {1021, Kind::button, "1", 2, 28, 20, 12, darkBlue, lightCyan, 12, true},
    {1022, Kind::button, "2", 24, 28, 20, 12, darkBlue, lightCyan, 12, true},
    {1023, Kind::button, "3", 46, 28, 20, 12, darkBlue, lightCyan, 12, true},
    {1026, Kind::button, "0", 2, 14, 20, 12, darkBlue, lightCyan, 12, true},
    {1001, Kind::entryField, "", 4, 100, 104, 10, {}, Rgb{255, 255, 200}, 12, false},
    {1010, Kind::graphicButton, "", 90, 70, 20, 12, {}, white, 0, false},
    {1003, Kind::graphicButton, "", 46, 84, 20, 12, {}, white, 0, false},
    {1014, Kind::graphicButton, "", 68, 56, 20, 12, {}, white, 0, false},
    {1019, Kind::graphicButton, "", 68, 42, 20, 12, {}, white, 0, false},
    {1020, Kind::graphicButton, "", 90, 42, 20, 12, {}, white, 0, false},
    {1024, Kind::graphicButton, "", 68, 28, 20, 12, {}, white, 0, false},
    {1025, Kind::graphicButton, "", 90, 28, 20, 12, {}, white, 0, false},
    {1027, Kind::graphicButton, "", 24, 14, 20, 12, {}, white, 0, false},
    {1028, Kind::graphicButton, "", 46, 14, 42, 12, {}, white, 0, false},
    {1015, Kind::graphicButton, "", 90, 56, 20, 12, {}, white, 0, false},
    {1029, Kind::graphicButton, "", 90, 14, 20, 12, {}, white, 0, false},
    {1030, Kind::entryField, "", 4, 2, 104, 10, {}, Rgb{180, 255, 255}, 12, false},
};

// Template 257; the static texts are checked for their text apart, in FarewellTexts.
const ControlRow farewellRows[] = {
    {1000, Kind::button, "Good-bye", 88, 7, 54, 16, {}, {}, 12, false},
    {1001, Kind::staticText, "Tallix, v 1.02", 53, 119, 125, 15, {}, {}, 14, false},
    {1002, Kind::staticText, nullptr, 70, 101, 90, 15, Rgb{201, 63, 0}, {}, 10, false},
    {1003, Kind::staticText, nullptr, 13, 52, 111, 6, {}, {}, 8, false},
    {1004, Kind::staticText, nullptr, 44, 29, 143, 6, Rgb{16, 120, 81}, {}, 8, false},
    {1005, Kind::staticText, nullptr, 41, 41, 149, 8, {}, {}, 8, false},
    {1006, Kind::staticText, nullptr, 73, 61, 84, 6, {}, {}, 8, false},
    {1007, Kind::staticText, nullptr, 13, 70, 205, 26, {}, {}, 8, false},
};

struct FrameCase {
    const char* name;
    unsigned long templateId;
    const ControlRow* rows;
    std::size_t rowCount;
    int width, height;
    const char* title;
    bool minimizable;
};

void PrintTo(const FrameCase& value, std::ostream* out) {
    *out << value.name;
}

const FrameCase frameCases[] = {
    {"Calculator", 256, calculatorRows, std::size(calculatorRows), 112, 113, "Tallix", true},
    {"Farewell", 257, farewellRows, std::size(farewellRows), 229, 139, "Good-bye", false},
};

class TemplateTest : public KitTest, public ::testing::WithParamInterface<FrameCase> {
protected:
    void SetUp() override {
        KitTest::SetUp();
        frame_ = std::make_unique<IFrameWindow>(IResourceId(GetParam().templateId));
        units_ = dialogUnits();
    }

    // A rectangle in the frame's pixels, back in dialog units from its lower-left corner.
    QRectF inDialogUnits(const QRect& pixels) const {
        const int frameHeight = widgetOf(*frame_)->height();
        return QRectF(pixels.x() / units_.x,
                      (frameHeight - pixels.y() - pixels.height()) / units_.y,
                      pixels.width() / units_.x, pixels.height() / units_.y);
    }

    std::unique_ptr<IFrameWindow> frame_;
    DialogUnits units_{};
};

QColor colourOf(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

TEST_P(TemplateTest, FrameIsAHiddenFixedSizeWindowAtTheLowerLeft) {
    const FrameCase& expected = GetParam();
    QWidget* widget = widgetOf(*frame_);
    EXPECT_EQ(widget->objectName().toULong(), expected.templateId);
    EXPECT_EQ(widget->windowTitle().toStdString(), expected.title);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_EQ(widget->minimumSize(), widget->maximumSize()) << "the frame can be resized";
    EXPECT_NEAR(widget->width() / units_.x, expected.width, 0.5);
    EXPECT_NEAR(widget->height() / units_.y, expected.height, 0.5);

    const Qt::WindowFlags flags = widget->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), expected.minimizable);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(widget->geometry().left(), screen.left());
    EXPECT_EQ(widget->geometry().bottom(), screen.bottom());
}

TEST_P(TemplateTest, ControlsFollowTheTemplate) {
    const FrameCase& expected = GetParam();
    const QObjectList children = widgetOf(*frame_)->children();
    std::vector<QWidget*> controls;
    for (QObject* child : children) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            controls.push_back(widget);
        }
    }
    ASSERT_EQ(controls.size(), expected.rowCount);

    // "Helv" and "Helvetica" show in the face the system names as its sans-serif.
    QFont sansSerifProbe;
    sansSerifProbe.setStyleHint(QFont::SansSerif);
    const QString sansSerif = QFontInfo(QFont(sansSerifProbe.defaultFamily())).family();
    for (std::size_t order = 0; order < expected.rowCount; ++order) {
        const ControlRow& row = expected.rows[order];
        QWidget* control = controls[order];
        SCOPED_TRACE("control " + std::to_string(row.id));
        EXPECT_EQ(control->objectName().toULong(), row.id) << "out of template order";
        EXPECT_TRUE(control->isVisibleTo(widgetOf(*frame_)));
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);

        // A static text may grow to show all its lines, never shrink or move sideways.
        const QRectF box = inDialogUnits(control->geometry());
        EXPECT_NEAR(box.x(), row.x, 0.5);
        EXPECT_NEAR(box.width(), row.width, 0.5);
        if (row.kind == Kind::staticText) {
            EXPECT_LE(box.y(), row.y + 0.5);
            EXPECT_GE(box.y() + box.height(), row.y + row.height - 0.5);
        } else {
            EXPECT_NEAR(box.y(), row.y, 0.5);
            EXPECT_NEAR(box.height(), row.height, 0.5);
        }

        const QPalette palette = control->palette();
        // A colour the template leaves open is the templates' system's, never the desktop's.
        const QPalette defaults = classicPalette();
        QPalette::ColorRole foregroundRole = QPalette::WindowText;
        QPalette::ColorRole backgroundRole = QPalette::Window;
        switch (row.kind) {
            case Kind::button:
            case Kind::graphicButton: {
                auto* button = qobject_cast<QPushButton*>(control);
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text().toStdString(), row.text);
                EXPECT_EQ(button->icon().isNull(), row.kind == Kind::button)
                    << "a graphic key shows the template's bitmap, a text key none";
                foregroundRole = QPalette::ButtonText;
                backgroundRole = QPalette::Button;
                break;
            }
            case Kind::entryField: {
                auto* field = qobject_cast<QLineEdit*>(control);
                ASSERT_NE(field, nullptr);
                EXPECT_TRUE(field->isReadOnly());
                EXPECT_EQ(field->maxLength(), 20);
                EXPECT_TRUE(field->alignment().testFlag(Qt::AlignRight));
                EXPECT_TRUE(field->hasFrame()) << "ES_MARGIN draws a margin";
                EXPECT_TRUE(field->text().isEmpty());
                foregroundRole = QPalette::Text;
                backgroundRole = QPalette::Base;
                break;
            }
            case Kind::staticText: {
                auto* label = qobject_cast<QLabel*>(control);
                ASSERT_NE(label, nullptr);
                if (row.text != nullptr) {
                    EXPECT_EQ(label->text().toStdString(), row.text);
                }
                EXPECT_FALSE(label->autoFillBackground()) << "no static text has a background";
                break;
            }
        }
        EXPECT_EQ(palette.color(foregroundRole),
                  row.foreground ? colourOf(*row.foreground) : defaults.color(foregroundRole));
        EXPECT_EQ(palette.color(backgroundRole),
                  row.background ? colourOf(*row.background) : defaults.color(backgroundRole));
        if (row.points != 0) {
            EXPECT_EQ(QFontInfo(control->font()).family(), sansSerif);
            EXPECT_EQ(control->font().pointSize(), row.points);
            EXPECT_EQ(control->font().bold(), row.bold);
        }
    }
}

// Assistive technology names every key, line and text: a text by what it shows, everything
// else by the template. A text of a single word, an address, is named by the template with a
// word of what it is before it, as a screen reader reading a dialog skips single words. A key or
// a line shows its description as its tooltip.
TEST_P(TemplateTest, ControlsHaveNamesAndDescriptions) {
    for (QObject* child : widgetOf(*frame_)->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr) {
            continue;
        }
        SCOPED_TRACE("control " + control->objectName().toStdString());
        EXPECT_FALSE(control->accessibleDescription().isEmpty());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            const QString name = control->accessibleName();
            EXPECT_TRUE(name.isEmpty() || (name.endsWith(label->text()) && name != label->text()))
                << "a text is named by its text";
            EXPECT_TRUE(control->toolTip().isEmpty());
        } else {
            EXPECT_FALSE(control->accessibleName().isEmpty());
            EXPECT_EQ(control->toolTip(), control->accessibleDescription());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateTest, ::testing::ValuesIn(frameCases),
                         [](const auto& info) { return std::string(info.param.name); });

using StaticTextTest = KitTest;

TEST_F(StaticTextTest, FarewellTextsAlignAndShowEveryLine) {
    IFrameWindow frame{IResourceId(257)};
    const struct {
        unsigned long id;
        Qt::Alignment alignment;
        bool wordWrap;
    } rows[] = {
        {1001, Qt::AlignHCenter | Qt::AlignVCenter, false},
        {1002, Qt::AlignHCenter | Qt::AlignVCenter, true},
        {1003, Qt::AlignHCenter | Qt::AlignTop, true},
        {1004, Qt::AlignHCenter | Qt::AlignVCenter, true},
        {1005, Qt::AlignHCenter | Qt::AlignVCenter, true},
        {1006, Qt::AlignHCenter | Qt::AlignVCenter, true},
        {1007, Qt::AlignLeft | Qt::AlignTop, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("static text " + std::to_string(row.id));
        auto* label = controlOf<QLabel>(frame, row.id);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->alignment(), row.alignment);
        EXPECT_EQ(label->wordWrap(), row.wordWrap);
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_LE(needed, label->height()) << "the text is cut off";
    }
}

TEST_F(StaticTextTest, FarewellTextsSayWhatTheyAreFor) {
    IFrameWindow frame{IResourceId(257)};
    auto text = [&](unsigned long id) { return IStaticText(id, &frame).text(); };
    EXPECT_EQ(text(1001), "Tallix, v 1.02");
    EXPECT_EQ(text(1002).rfind("by ", 0), 0u);
    EXPECT_EQ(text(1003).back(), ':');
    EXPECT_NE(text(1004).find("2026"), std::string::npos);
    EXPECT_EQ(text(1005).rfind("https://www.example.com/", 0), 0u);
    const std::string mail = text(1006);
    EXPECT_EQ(mail.substr(mail.size() - 12), "@example.com");
    const std::size_t paragraph = QString::fromStdString(text(1007)).size();
    EXPECT_GE(paragraph, 200u);
    EXPECT_LE(paragraph, 240u);
}

TEST_F(StaticTextTest, FarewellButtonIsTheDefault) {
    IFrameWindow frame{IResourceId(257)};
    EXPECT_TRUE(controlOf<QPushButton>(frame, 1000)->isDefault());
    EXPECT_FALSE(controlOf<QPushButton>(frame, 1000)->autoDefault());
    EXPECT_EQ(IPushButton(1000, &frame).text(), "Good-bye");
}

using ControlBindingTest = KitTest;

TEST_F(ControlBindingTest, EntryFieldTextIsReplacedWholeAndLimited) {
    IFrameWindow frame{IResourceId(256)};
    IEntryField display(1001, &frame);
    display.setText("                 0.");
    EXPECT_EQ(display.text(), "                 0.");
    display.setText("Infinity!!!");
    EXPECT_EQ(display.text(), "Infinity!!!");
    display.setText("123456789012345678901234");
    EXPECT_EQ(display.text(), "12345678901234567890");
}

TEST_F(ControlBindingTest, MissingControlOrWrongClassRaisesWithItsIdentifier) {
    IFrameWindow frame{IResourceId(256)};
    const auto raises = [](auto build, const char* id) {
        try {
            build();
            ADD_FAILURE() << "no exception for " << id;
        } catch (const IException& error) {
            EXPECT_NE(std::string(error.what()).find(id), std::string::npos) << error.what();
        }
    };
    raises([&] { IPushButton(4242, &frame); }, "4242");
    raises([&] { IPushButton(1001, &frame); }, "1001");  // an entry field
    raises([&] { IEntryField(1000, &frame); }, "1000");  // a push button
    raises([&] { IStaticText(1007, &frame); }, "1007");  // only in the farewell window
    raises([&] { IPushButton(1000, nullptr); }, "1000");
}

TEST_F(ControlBindingTest, MissingTemplateRaisesWithItsIdentifier) {
    try {
        IFrameWindow frame{IResourceId(258)};
        FAIL() << "template 258 does not exist";
    } catch (const IException& error) {
        EXPECT_NE(std::string(error.what()).find("258"), std::string::npos) << error.what();
    }
}

TEST(DialogTemplateParsing, BrokenTemplatesRaiseNamingTheTemplate) {
    const char* const broken[] = {
        "not json",
        R"({"frame": {"id": 7, "class": "WC_BUTTON", "x": 0, "y": 0, "width": 1, "height": 1}})",
        R"({"frame": {"id": 7, "class": "WC_FRAME", "x": 0, "y": 0, "width": 1}})",
        R"({"frame": {"id": 7, "class": "WC_FRAME", "x": 0, "y": 0, "width": 1, "height": 1},
            "controls": [{"id": 1, "class": "WC_SLIDER", "x": 0, "y": 0, "width": 1, "height": 1}]})",
        R"({"frame": {"id": 7, "class": "WC_FRAME", "x": 0, "y": 0, "width": 1, "height": 1,
                      "font": "Helv"}})",
        R"({"frame": {"id": 7, "class": "WC_FRAME", "x": 0, "y": 0, "width": 1, "height": 1,
                      "foreground": [1, 2]}})",
        R"({"frame": {"id": 7, "class": "WC_FRAME", "x": 0, "y": 0, "width": 1, "height": 1},
            "controls": [{"id": 1, "class": "WC_ENTRYFIELD", "x": 0, "y": 0, "width": 1,
                          "height": 1, "menu": [{"command": "cut", "text": "Cut"}]}]})",
        R"({"frame": {"id": 7, "class": "WC_FRAME", "x": 0, "y": 0, "width": 1, "height": 1},
            "controls": [{"id": 1, "class": "WC_ENTRYFIELD", "x": 0, "y": 0, "width": 1,
                          "height": 1, "menu": [{"command": "copy"}]}]})",
        R"({"frame": {"id": 7, "class": "WC_FRAME", "x": 0, "y": 0, "width": 1, "height": 1,
                      "role": "alert"}, "controls": []})",
    };
    for (const char* json : broken) {
        SCOPED_TRACE(json);
        try {
            parseDialogTemplate(777, json);
            ADD_FAILURE() << "accepted";
        } catch (const IException& error) {
            EXPECT_NE(std::string(error.what()).find("777"), std::string::npos) << error.what();
        }
    }
}

TEST(DialogTemplateParsing, NamesDescriptionsAndMenusAreRead) {
    const DialogTemplate dialog = parseDialogTemplate(7, R"({
        "frame": {"id": 7, "class": "WC_FRAME", "x": 0, "y": 0, "width": 1, "height": 1},
        "controls": [{"id": 1, "class": "WC_ENTRYFIELD", "x": 0, "y": 0, "width": 1, "height": 1,
                      "name": "Display", "description": "The result",
                      "menu": [{"command": "copy", "text": "Copy"},
                               {"command": "paste", "text": "Paste"}]},
                     {"id": 2, "class": "WC_STATIC", "x": 0, "y": 0, "width": 1, "height": 1}]})");
    const ControlTemplate& line = dialog.controls.at(0);
    EXPECT_EQ(line.name.toStdString(), "Display");
    EXPECT_EQ(line.description.toStdString(), "The result");
    ASSERT_EQ(line.menu.size(), 2u);
    EXPECT_EQ(line.menu[0].command, MenuCommand::copy);
    EXPECT_EQ(line.menu[0].text.toStdString(), "Copy");
    EXPECT_EQ(line.menu[1].command, MenuCommand::paste);
    const ControlTemplate& text = dialog.controls.at(1);
    EXPECT_TRUE(text.name.isEmpty() && text.description.isEmpty() && text.menu.empty());
}

// What a screen reader is told: the role of a frame, the announcements of a line.
TEST(DialogTemplateParsing, RolesAndAnnouncementsAreRead) {
    const DialogTemplate dialog = parseDialogTemplate(7, R"({
        "frame": {"id": 7, "class": "WC_FRAME", "x": 0, "y": 0, "width": 1, "height": 1,
                  "role": "dialog"},
        "controls": [{"id": 1, "class": "WC_ENTRYFIELD", "x": 0, "y": 0, "width": 1, "height": 1,
                      "announcement": "Memory %1", "menuAnnouncement": "Menu: %1"}]})");
    EXPECT_EQ(dialog.frame.role.toStdString(), "dialog");
    EXPECT_EQ(dialog.controls.at(0).announcement.toStdString(), "Memory %1");
    EXPECT_EQ(dialog.controls.at(0).menuAnnouncement.toStdString(), "Menu: %1");
    EXPECT_TRUE(dialog.controls.at(0).role.isEmpty());
}

TEST(DialogTemplateParsing, FontNamesSplitIntoSizeFaceAndAttributes) {
    const DialogTemplate dialog = parseDialogTemplate(7, R"({
        "frame": {"id": 7, "class": "WC_FRAME", "x": 0, "y": 0, "width": 1, "height": 1,
                  "font": "12.Helvetica Bold"},
        "controls": [{"id": 1, "class": "WC_STATIC", "x": 0, "y": 0, "width": 1, "height": 1,
                      "font": "8.Helv"}]})");
    EXPECT_EQ(dialog.frame.fontPoints, 12);
    EXPECT_EQ(dialog.frame.fontFace.toStdString(), "Helvetica");
    EXPECT_TRUE(dialog.frame.fontBold);
    EXPECT_EQ(dialog.controls.at(0).fontPoints, 8);
    EXPECT_EQ(dialog.controls.at(0).fontFace.toStdString(), "Helv");
    EXPECT_FALSE(dialog.controls.at(0).fontBold);
}

// What the program shows is what the template files in the source tree say, every one of them.
TEST(DialogTemplateTables, TemplatesInTheProgramEqualTheirFiles) {
    const QFileInfoList files = QDir(QStringLiteral(TALLIX_TEMPLATE_DIR))
                                    .entryInfoList({QStringLiteral("*.json")}, QDir::Files);
    ASSERT_GE(files.size(), 2);
    for (const QFileInfo& info : files) {
        SCOPED_TRACE(info.filePath().toStdString());
        const unsigned long id = info.completeBaseName().toULong();
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        expectSameTemplate(parseDialogTemplate(id, file.readAll()), loadDialogTemplate(id));
    }
}

}  // namespace
}  // namespace tallix::test
