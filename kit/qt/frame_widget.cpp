#include "qt/frame_widget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>

#include "qt/classic_look.h"
#include "qt/control_names.h"
#include "kit/exception.h"
#include "qt/key_translation.h"
#include "kit/keyboard_event.h"
#include "qt/line_widget.h"
#include "qt/title_bar.h"
#include "qt/window_system.h"

namespace tallix {

namespace {

QEvent::Type closeRequestType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

int toPixels(double dialogUnits, double pixelsPerUnit) {
    return static_cast<int>(std::lround(dialogUnits * pixelsPerUnit));
}

// The template's rectangle in the frame's pixels: x from the left, y flipped to grow downwards.
QRect controlGeometry(const ControlTemplate& control, int frameHeight, DialogUnits units) {
    return QRect(toPixels(control.x, units.x),
                 toPixels(frameHeight - control.y - control.height, units.y),
                 toPixels(control.width, units.x), toPixels(control.height, units.y));
}

void applyFont(QWidget& widget, const ControlTemplate& control) {
    if (control.fontPoints == 0) {
        return;
    }
    QFont font = widget.font();
    const bool helvetica =
        control.fontFace == QLatin1String("Helv") || control.fontFace == QLatin1String("Helvetica");
    // "Helv" and "Helvetica" stand for the system's sans-serif. Qt knows "Sans Serif" as
    // fontconfig's own alias, which it has already resolved for the application font; asking
    // which family that is (QFont::defaultFamily) would ask fontconfig again.
    font.setFamilies({helvetica ? QStringLiteral("Sans Serif") : control.fontFace});
    font.setPointSize(control.fontPoints);
    font.setBold(control.fontBold);
    font.setItalic(control.fontItalic);
    widget.setFont(font);
}

// The template's colours over `inherited`: a control without a colour of its own shows its
// frame's, a frame without one the classic system's (classicPalette).
QPalette templatePalette(const ControlTemplate& window, QPalette inherited) {
    if (window.foreground) {
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            inherited.setColor(role, *window.foreground);
        }
    }
    if (window.background) {
        for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
            inherited.setColor(role, *window.background);
        }
    }
    return inherited;
}

// The template's look, whatever the desktop's theme: its colours and the kit's own style.
void applyLook(QWidget& widget, const QPalette& palette) {
    widget.setStyle(classicStyle());
    widget.setPalette(palette);
}

// Room for a picture inside the button's bevel.
QSize pictureRoom(const QPushButton& button) {
    constexpr int bevel = 3;
    return button.size() - QSize(2 * bevel, 2 * bevel);
}

// The middle of the picture that the button shows, in the picture's own pixels.
QRect shownPart(const QImage& picture, QSize room) {
    const qreal ratio = picture.devicePixelRatio();
    const QSize shown = (picture.deviceIndependentSize().toSize().boundedTo(room) * ratio)
                            .boundedTo(picture.size());
    return QRect(
        QPoint((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2),
        shown);
}

// Whether everything that is not transparent lies inside `part`.
bool glyphInside(const QImage& picture, const QRect& part) {
    // A pixel's alpha reads the same premultiplied or not, so the pictures the kit loads, which
    // are premultiplied, are read as they are.
    const QImage::Format format = picture.format();
    const QImage argb =
        format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied
            ? picture
            : picture.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) != 0 && !part.contains(x, y)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void showPicture(QPushButton& button, const QImage& picture) {
    const QRect part = shownPart(picture, pictureRoom(button));
    button.setText(QString());
    // The copy keeps the picture's device pixel ratio, so a picture drawn for a high-density
    // screen is shown pixel for pixel.
    button.setIcon(QIcon(QPixmap::fromImage(picture.copy(part))));
    button.setIconSize((QSizeF(part.size()) / picture.devicePixelRatio()).toSize());
}

const QImage& iconImageFor(const QPushButton& button, const IconImage& icon, bool largeDisplay) {
    const qreal ratio = button.devicePixelRatioF();
    if (!largeDisplay) {
        return icon.small(ratio);
    }
    // A glyph that reaches the edge of what the button shows looks cut off. Judged on the icon
    // as drawn for ratio 1, so that every screen shows the same size.
    const QImage& plain = icon.large(1);
    const QRect inner = shownPart(plain, pictureRoom(button)).adjusted(1, 1, -1, -1);
    return glyphInside(plain, inner) ? icon.large(ratio) : icon.small(ratio);
}

namespace {

Qt::Alignment textAlignment(const ControlTemplate& control) {
    Qt::Alignment alignment = Qt::AlignLeft;
    if (control.hasStyle("DT_CENTER")) {
        alignment = Qt::AlignHCenter;
    } else if (control.hasStyle("DT_RIGHT")) {
        alignment = Qt::AlignRight;
    }
    if (control.hasStyle("DT_VCENTER")) {
        return alignment | Qt::AlignVCenter;
    }
    if (control.hasStyle("DT_BOTTOM")) {
        return alignment | Qt::AlignBottom;
    }
    return alignment | Qt::AlignTop;
}

// A static text shows every line of its text: when the font needs more height than the
// template gives, the text grows away from the edge it is anchored to.
void fitText(QLabel& label, const ControlTemplate& control) {
    const QRect box = label.geometry();
    const int needed =
        label.wordWrap() ? label.heightForWidth(box.width()) : label.sizeHint().height();
    const int extra = needed - box.height();
    if (extra <= 0) {
        return;
    }
    if (control.hasStyle("DT_VCENTER")) {
        label.setGeometry(box.adjusted(0, -extra / 2, 0, extra - extra / 2));
    } else if (control.hasStyle("DT_BOTTOM")) {
        label.setGeometry(box.adjusted(0, -extra, 0, 0));
    } else {
        label.setGeometry(box.adjusted(0, 0, 0, extra));
    }
}

// The window manager's border and title bar around the frame; none is known before it has
// taken the window, and none without a window manager.
QMargins decorations(const QWidget& frame) {
    const QRect outer = frame.frameGeometry();
    const QRect inner = frame.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

Qt::WindowFlags frameFlags(const ControlTemplate& frame) {
    // On Wayland the kit draws the title bar itself (TitleBar): Qt's own offers maximize on
    // every window, and a compositor's, where one is drawn, differs from desktop to desktop.
    // Alone, as Qt drops it beside any button hint.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return Qt::Window | Qt::FramelessWindowHint;
    }
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (frame.hasFrameFlag("FCF_TITLEBAR")) {
        flags |= Qt::WindowTitleHint;
    }
    if (frame.hasFrameFlag("FCF_SYSMENU")) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (frame.hasFrameFlag("FCF_MINBUTTON")) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (frame.hasFrameFlag("FCF_MAXBUTTON")) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

}  // namespace

FrameWidget::FrameWidget(const DialogTemplate& dialog)
    : QWidget(nullptr, frameFlags(dialog.frame)) {
    const ControlTemplate& frame = dialog.frame;
    const DialogUnits units = dialogUnits();
    setObjectName(QString::number(frame.id));
    setWindowTitle(frame.text);
    applyFont(*this, frame);
    const QPalette framePalette = templatePalette(frame, classicPalette());
    applyLook(*this, framePalette);

    // The stored size is the area inside border and title bar, so no decoration covers a control.
    const int clientWidth = toPixels(frame.width, units.x);
    int titleBarHeight = 0;
    if (windowFlags().testFlag(Qt::FramelessWindowHint) && frame.hasFrameFlag("FCF_TITLEBAR")) {
        titleBar_ = new TitleBar(*this, clientWidth, frame.hasFrameFlag("FCF_MINBUTTON"),
                                 frame.hasFrameFlag("FCF_SYSMENU"));
        titleBarHeight = titleBar_->height();
    }
    const QSize size(clientWidth, toPixels(frame.height, units.y) + titleBarHeight);
    if (frame.hasFrameFlag("FCF_SIZEBORDER")) {
        resize(size);
    } else {
        fixedSize_ = size;
        setFixedSize(size);
    }
    templateOffset_ = QPoint(toPixels(frame.x, units.x), toPixels(frame.y, units.y));
    place();

    std::map<unsigned long, QImage> bitmaps;  // each bitmap the template names, read once
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = nullptr;
        switch (control.controlClass) {
            case ControlClass::button: {
                auto* button = new QPushButton(control.text, this);
                // Buttons are pressed by the mouse only: no focus, so Space, Enter and Tab
                // always reach the frame.
                button->setFocusPolicy(Qt::NoFocus);
                button->setAutoDefault(false);
                if (control.hasStyle("BS_DEFAULT")) {
                    button->setDefault(true);
                    defaultButton_ = button;
                }
                const unsigned long id = control.id;
                connect(button, &QPushButton::clicked, this, [this, id] {
                    IEvent command(window_, IEvent::command, id);
                    route(command);
                });
                widget = button;
                break;
            }
            case ControlClass::entryField: {
                const unsigned long id = control.id;
                auto* field = new LineWidget(control, this, [this, id](MenuCommand command) {
                    IEvent request(window_,
                                   command == MenuCommand::copy ? IEvent::copy : IEvent::paste, id);
                    route(request);
                });
                field->setFocusPolicy(Qt::NoFocus);
                field->setReadOnly(control.hasStyle("ES_READONLY"));
                field->setFrame(control.hasStyle("ES_MARGIN"));
                Qt::Alignment alignment = Qt::AlignLeft;
                if (control.hasStyle("ES_RIGHT")) {
                    alignment = Qt::AlignRight;
                } else if (control.hasStyle("ES_CENTER")) {
                    alignment = Qt::AlignHCenter;
                }
                field->setAlignment(alignment | Qt::AlignVCenter);
                if (control.textLimit > 0) {
                    field->setMaxLength(control.textLimit);
                }
                field->setText(control.text);
                widget = field;
                break;
            }
            case ControlClass::staticText: {
                auto* label = new QLabel(control.text, this);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(textAlignment(control));
                label->setWordWrap(control.hasStyle("DT_WORDBREAK"));
                label->setAutoFillBackground(control.background.has_value());
                widget = label;
                break;
            }
            case ControlClass::frame:
                throw IException("window " + std::to_string(control.id) + " of template " +
                                 std::to_string(frame.id) + " is a frame inside a frame");
        }
        widget->setObjectName(QString::number(control.id));
        widget->setGeometry(
            controlGeometry(control, frame.height, units).translated(0, titleBarHeight));
        applyFont(*widget, control);
        applyLook(*widget, templatePalette(control, framePalette));
        applyNames(*widget, control);
        widget->setVisible(control.hasStyle("WS_VISIBLE"));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            fitText(*label, control);
        }
        // "#n" on a bitmap button names bitmap resource n as its face.
        if (auto* button = qobject_cast<QPushButton*>(widget);
            button != nullptr && control.hasStyle("BS_BITMAP") && control.text.startsWith('#')) {
            const unsigned long bitmapId = control.text.mid(1).toULong();
            auto bitmap = bitmaps.find(bitmapId);
            if (bitmap == bitmaps.end()) {
                bitmap =
                    bitmaps.emplace(bitmapId, loadBitmap(bitmapId, button->devicePixelRatioF()))
                        .first;
            }
            showPicture(*button, bitmap->second);
        }
    }
    addTopLevel(this);
}

FrameWidget::~FrameWidget() {
    if (!destroyed_) {
        removeTopLevel(this);
    }
}

void FrameWidget::place() {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    placedWith_ = decorations(*this);
    const QSize outerSize = size().grownBy(placedWith_);
    int x = available.left() + templateOffset_.x();
    int y = available.bottom() + 1 - templateOffset_.y() - outerSize.height();
    // A frame larger than the screen keeps its title bar and system menu on it.
    x = std::max(available.left(), std::min(x, available.right() + 1 - outerSize.width()));
    y = std::max(available.top(), y);
    // A top-level widget's position is that of its outer frame.
    move(x, y);
}

void FrameWidget::watchWindowStates() {
    if (watchingStates_ || fixedSize_.isEmpty() || windowHandle() == nullptr) {
        return;
    }
    watchingStates_ = true;
    // On Wayland a maximize, whether the compositor offers it (a shortcut, a bar of its own) or
    // the window asks for it, must be obeyed: a maximized surface of any other size is a
    // protocol error that ends the connection. So the frame may take the size it is given, and
    // leaves the state at once.
    connect(windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    });
}

void FrameWidget::refuseLargeState() {
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (fixedSize_.isEmpty() || destroyed_) {
        return;
    }
    // Queued, so that the window system has finished with the state before it is left.
    QMetaObject::invokeMethod(
        this,
        [this, large] {
            if (windowHandle() == nullptr) {
                return;
            }
            if ((windowHandle()->windowStates() & large) != 0) {
                windowHandle()->setWindowStates(windowHandle()->windowStates() & ~large);
            } else if (minimumSize() != fixedSize_ || maximumSize() != fixedSize_ ||
                       size() != fixedSize_) {
                setFixedSize(fixedSize_);
            }
        },
        Qt::QueuedConnection);
}

void FrameWidget::postClose() {
    if (!destroyed_) {
        QCoreApplication::postEvent(this, new QEvent(closeRequestType()));
    }
}

void FrameWidget::destroyFrame() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    hide();
    // Deleting the widget inside the Qt event that led here would pull it from under Qt.
    deleteLater();
    removeTopLevel(this);
}

void FrameWidget::defaultHandling(IEvent& event) {
    if (event.eventId() == IEvent::close) {
        destroyFrame();
        return;
    }
    // Enter presses the frame's default button, as a dialog does.
    const auto* key = dynamic_cast<const IKeyboardEvent*>(&event);
    if (key != nullptr && !key->isUpTransition() && defaultButton_ != nullptr &&
        (key->virtualKey() == IKeyboardEvent::enter ||
         key->virtualKey() == IKeyboardEvent::newLine)) {
        defaultButton_->click();
    }
}

void FrameWidget::route(IEvent& event) {
    if (window_ != nullptr && !destroyed_) {
        window_->data().route(event);
    }
}

bool FrameWidget::event(QEvent* event) {
    if (event->type() == closeRequestType()) {
        IEvent close(window_, IEvent::close);
        route(close);
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (const auto request = clipboardRequest(*static_cast<QKeyEvent*>(event))) {
            IEvent clipboard(window_, *request);
            route(clipboard);
            event->accept();
            return true;
        }
        // Taken here, before QWidget::event, so that Tab never moves the focus.
        const KeyPress key = translateKey(*static_cast<QKeyEvent*>(event));
        IKeyboardEvent keyboardEvent(window_, key.release, key.character, key.virtualKey);
        route(keyboardEvent);
        event->accept();
        return true;
    }
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::WindowTitleChange:
            if (titleBar_ != nullptr) {
                titleBar_->update();
            }
            break;
        case QEvent::WindowStateChange:
            refuseLargeState();
            break;
        case QEvent::Show:
            watchWindowStates();
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
            // The window manager's decorations became known or changed: place the frame again.
            if (isVisible() && decorations(*this) != placedWith_) {
                place();
            }
            break;
        default:
            break;
    }
    return handled;
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // The window manager's close becomes the kit's close request; the handlers decide.
    event->ignore();
    IEvent close(window_, IEvent::close);
    route(close);
}

}  // namespace tallix
