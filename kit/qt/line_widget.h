// The entry field's widget: a display line that shows its text, offers its menu and announces
// its changes.
#pragma once

#include <QLineEdit>
#include <functional>
#include <vector>

#include "qt/dialog_template.h"

namespace tallix {

// The widget of an entry field. It shows exactly the text it is given, but it is a display,
// not a text field: the mouse selects nothing in it, and a right click offers only the items
// of the template's menu. Assistive technology reads its value without the padding.
class LineWidget : public QLineEdit {
public:
    using MenuRequest = std::function<void(MenuCommand)>;
    using Announce = std::function<void(const QString&)>;

    // `announce` hands a screen reader the template's announcements: of each new value, and of
    // the menu as it opens.
    LineWidget(const ControlTemplate& control, QWidget* frame, MenuRequest onMenu,
               Announce announce);

    // Replaces the whole text and tells assistive technology of the change in the value.
    void showText(const QString& text);
    // The text without the blanks around it: what the line says.
    QString value() const;

    // The rectangle of character `offset` of the value, in the widget's coordinates; and the
    // offset of the character at a point, or -1.
    QRect valueCharacterRect(int offset) const;
    int valueOffsetAt(const QPoint& point) const;

    // True while the line hands its own text change to assistive technology, so that the one
    // Qt's line edit sends about the padded text can be told apart and dropped.
    bool isAnnouncing() const { return announcing_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int padding() const;

    std::vector<MenuItem> menu_;
    MenuRequest onMenu_;
    QString announcement_;
    QString menuAnnouncement_;
    Announce announce_;
    bool announcing_ = false;
};

}  // namespace tallix
