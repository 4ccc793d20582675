// Frames built from templates: the frame and its controls in the template's units and look.
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <map>

#include "kit/event.h"
#include "kit/exception.h"
#include "qt/accessibility.h"
#include "qt/announcer.h"
#include "qt/classic_look.h"
#include "qt/focus_stand_in.h"
#include "qt/frame_widget.h"
#include "qt/line_widget.h"
#include "qt/pictures.h"
#include "qt/title_bar.h"
#include "qt/top_levels.h"

namespace tallix {

namespace {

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

DialogUnits dialogUnits() {
    const QFontMetrics metrics(QApplication::font());
    return {metrics.averageCharWidth() / 4.0, metrics.height() / 8.0};
}

FrameWidget::FrameWidget(const DialogTemplate& dialog)
    : QWidget(nullptr, frameFlags(dialog.frame)), isDialog_(dialog.frame.role == "dialog") {
    installFrameAccessibility();
    const ControlTemplate& frame = dialog.frame;
    const DialogUnits units = dialogUnits();
    setObjectName(QString::number(frame.id));
    setWindowTitle(frame.text);
    // The template places every control, the title bar's buttons too, whichever way the
    // user's language is written; the controls take the direction from here.
    setLayoutDirection(Qt::LeftToRight);
    applyFont(*this, frame);
    const QPalette framePalette = templatePalette(frame, classicPalette());
    applyLook(*this, framePalette);

    // The stored size is the area inside border and title bar, so no decoration covers a control.
    const int clientWidth = toPixels(frame.width, units.x);
    int titleBarHeight = 0;
    if (windowFlags().testFlag(Qt::FramelessWindowHint)) {
        // Where no window manager draws the decorations, the kit draws what the template asks
        // for: the thin border all round (paintEvent), the title bar inside it.
        if (frame.hasFrameFlag("FCF_BORDER")) {
            border_ = classicBorder().width;
        }
        if (frame.hasFrameFlag("FCF_TITLEBAR")) {
            titleBar_ = new TitleBar(*this, clientWidth, frame.hasFrameFlag("FCF_MINBUTTON"),
                                     frame.hasFrameFlag("FCF_SYSMENU"));
            titleBar_->move(border_, border_);
            titleBarHeight = titleBar_->height();
        }
    }
    const QPoint clientOrigin(border_, border_ + titleBarHeight);
    const QSize size(clientWidth + 2 * border_,
                     toPixels(frame.height, units.y) + titleBarHeight + 2 * border_);
    if (frame.hasFrameFlag("FCF_SIZEBORDER")) {
        resize(size);
    } else {
        fixedSize_ = size;
        setFixedSize(size);
    }
    minimizable_ = frame.hasFrameFlag("FCF_MINBUTTON");
    templateOffset_ = QPoint(toPixels(frame.x, units.x), toPixels(frame.y, units.y));
    place(mappedAnewWith_);

    if (std::any_of(
            dialog.controls.begin(), dialog.controls.end(), [](const ControlTemplate& control) {
                return !control.announcement.isEmpty() || !control.menuAnnouncement.isEmpty();
            })) {
        announcer_ = new Announcer(*this);
    }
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
                    // Enter presses it, so to a screen reader it has the frame's focus.
                    standForFocus(*button);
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
                auto* field = new LineWidget(
                    control, this,
                    [this, id](MenuCommand command) {
                        IEvent request(window_,
                                       command == MenuCommand::copy ? IEvent::copy : IEvent::paste,
                                       id);
                        route(request);
                    },
                    [this](const QString& text) { announcer_->announce(text); });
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
        widget->setGeometry(controlGeometry(control, frame.height, units).translated(clientOrigin));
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

}  // namespace tallix
