#include "editor/path_line_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace velmora {

namespace {

// A menu that pops up, or another window activated, takes the focus only for
// a while: the editor has not been left.
bool Passing(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

} // namespace

void PathLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (handlers_.KeyDown && handlers_.KeyDown(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PathLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (Passing(event->reason())) return;
    // Entered by keyboard or by the program, the whole text is selected, so
    // the caret counts as standing at the start.
    if (event->reason() != Qt::MouseFocusReason) selectAll();
    if (handlers_.Enter) handlers_.Enter();
}

void PathLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!Passing(event->reason()) && handlers_.Exit) handlers_.Exit();
}

void PathLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (handlers_.MouseUp) handlers_.MouseUp();
}

void PathLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton && handlers_.MouseMove && handlers_.MouseMove(event)) return;
    QLineEdit::mouseMoveEvent(event);
}

} // namespace velmora
