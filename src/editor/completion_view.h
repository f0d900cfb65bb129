#pragma once

#include <QPersistentModelIndex>

#include <functional>

#include "browser/object_tree_view.h"

namespace velmora {

// The completion pop-up's tree `VT2`: an object tree view that tells its
// owner when the focus arrives, when a key is released and when a node is
// clicked, and lets it refuse presses on a node. Enter is the pop-up's own
// key: it never goes on to the tree underneath.
class CompletionView : public ObjectTreeView {
    Q_OBJECT
public:
    struct Handlers {
        // The focus arrives, before the view picks a node of its own.
        std::function<void()> Enter;
        // A key was released after the view handled it.
        std::function<void(int key)> KeyUp;
        // The left button was pressed and released on the same node.
        std::function<void()> Click;
        // Whether a press on the node is refused (it takes neither the
        // focus nor a drag).
        std::function<bool(const QModelIndex&)> RefusePress;
    };

    explicit CompletionView(QWidget* parent = nullptr) : ObjectTreeView(parent) {}
    void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Handlers handlers_;
    QPersistentModelIndex pressed_;
};

} // namespace velmora
