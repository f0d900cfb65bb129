#pragma once

#include <QLineEdit>

#include <functional>

namespace velmora {

// The editor line `Edit1`: a line edit that lets the path editor see every
// key before the line applies it, hears of focus, mouse releases and Ctrl
// drags, and selects its whole text when the focus arrives other than by a
// click (Tab, Shift+Tab, the program), as the editor's rules expect.
class PathLineEdit : public QLineEdit {
    Q_OBJECT
public:
    struct Handlers {
        // A key going down; returns true when the line must not apply it.
        std::function<bool(QKeyEvent*)> KeyDown;
        // The focus arrived or left. A pop-up menu or another window taking
        // the focus for a while is neither.
        std::function<void()> Enter;
        std::function<void()> Exit;
        // A mouse button was released, after the line placed its caret.
        std::function<void()> MouseUp;
        // The mouse moved with a button held; returns true when a drag of
        // the line's text took over.
        std::function<bool(QMouseEvent*)> MouseMove;
    };

    explicit PathLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
    void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Handlers handlers_;
};

} // namespace velmora
