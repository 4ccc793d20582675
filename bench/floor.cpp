// The floor for the start-up benchmark: the least a Qt Widgets calculator can be, 30 push
// buttons and 2 line edits placed by hand, no resources, no icons, no fonts of its own.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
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
    auto* entry = new QLineEdit(&window);
    entry->setGeometry(0, 0, width, lineHeight);
    for (int key = 0; key < columns * rows; ++key) {
        auto* button = new QPushButton(QString::number(key), &window);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(key % columns * keyWidth, lineHeight + key / columns * keyHeight,
                            keyWidth, keyHeight);
    }
    auto* memory = new QLineEdit(&window);
    memory->setReadOnly(true);
    memory->setGeometry(0, lineHeight + rows * keyHeight, width, lineHeight);
    window.setFixedSize(width, 2 * lineHeight + rows * keyHeight);
    entry->setFocus();
    window.show();
    return QApplication::exec();
}
