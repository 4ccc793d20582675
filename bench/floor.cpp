// The floor for the start-up benchmark: the least a Qt Widgets calculator can be, 30 push
// buttons and 2 line edits placed by hand, no resources, no icons, no fonts of its own.
// With --template-fonts it shows the two fonts the calculator's template asks for, 12 pt
// sans-serif on the lines and 12 pt sans-serif bold on the keys, and so tells how much of
// tallix's start-up is the cost of those fonts rather than of its own code.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    const bool templateFonts = argc > 1 && std::strcmp(argv[1], "--template-fonts") == 0;
    QApplication application(argc, argv);
    // A blinking cursor would change the frame by itself and spoil the key-to-display timing.
    QApplication::setCursorFlashTime(0);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    constexpr int columns = 5;
    constexpr int rows = 6;
    constexpr int keyWidth = 48;
    constexpr int keyHeight = 32;
    constexpr int lineHeight = 28;
    const int width = columns * keyWidth;
    QFont lineFont(QStringLiteral("Sans Serif"), 12);
    QFont keyFont = lineFont;
    keyFont.setBold(true);
    auto* entry = new QLineEdit(&window);
    entry->setGeometry(0, 0, width, lineHeight);
    for (int key = 0; key < columns * rows; ++key) {
        auto* button = new QPushButton(QString::number(key), &window);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(key % columns * keyWidth, lineHeight + key / columns * keyHeight,
                            keyWidth, keyHeight);
        if (templateFonts) {
            button->setFont(keyFont);
        }
    }
    auto* memory = new QLineEdit(&window);
    memory->setReadOnly(true);
    memory->setGeometry(0, lineHeight + rows * keyHeight, width, lineHeight);
    if (templateFonts) {
        entry->setFont(lineFont);
        memory->setFont(lineFont);
        // The calculator's display starts with a number, so its font is drawn at start too.
        entry->setText(QStringLiteral("0."));
    }
    window.setFixedSize(width, 2 * lineHeight + rows * keyHeight);
    entry->setFocus();
    window.show();
    return QApplication::exec();
}
