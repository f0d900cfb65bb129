#include "editor/completion_view.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace velmora {

void CompletionView::focusInEvent(QFocusEvent* event)
{
    if (handlers_.Enter) handlers_.Enter();
    ObjectTreeView::focusInEvent(event);
}

void CompletionView::keyPressEvent(QKeyEvent* event)
{
    // The view would pass Enter on to its parent, the object tree, which
    // would activate its own node; the release chooses here instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    ObjectTreeView::keyPressEvent(event);
}

void CompletionView::keyReleaseEvent(QKeyEvent* event)
{
    ObjectTreeView::keyReleaseEvent(event);
    // A held key repeats its press; it is released once.
    if (!event->isAutoRepeat() && handlers_.KeyUp) handlers_.KeyUp(event->key());
}

void CompletionView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (handlers_.RefusePress && handlers_.RefusePress(at)) {
        pressed_ = QPersistentModelIndex();
        event->accept();
        return;
    }
    pressed_ = event->button() == Qt::LeftButton ? at : QModelIndex();
    ObjectTreeView::mousePressEvent(event);
}

void CompletionView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPersistentModelIndex pressed = pressed_;
    pressed_ = QPersistentModelIndex();
    ObjectTreeView::mouseReleaseEvent(event);
    // Only a release on the node pressed chooses: the margin below the last
    // node chooses nothing.
    if (event->button() == Qt::LeftButton && pressed.isValid() && indexAt(event->position().toPoint()) == pressed &&
        handlers_.Click)
        handlers_.Click();
}

} // namespace velmora
