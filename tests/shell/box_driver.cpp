/*
 * Builds a fixed DialogDesktop for box tests and drives a shown box. WhileShown queues a
 * zero-delay timer before calling show, so the callback runs inside the box's own event loop.
 * There it finds the box as the active modal widget, arms a 3000 ms close with -99 and hands the
 * form to act.
 */
#include "shell/box_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace velmora::test {

DialogDesktop FixedDesktop(int width, int height, QPoint pointer)
{
    DialogDesktop d;
    d.ScreenWidth = [width] { return width; };
    d.Monitors = [width, height] {
        return std::vector<Monitor>{{QRect(0, 0, width, height), QRect(0, 0, width, height - 40)}};
    };
    d.Pointer = [pointer] { return pointer; };
    d.PlacedByCompositor = [] { return false; };
    return d;
}

int WhileShown(const std::function<int()>& show, const std::function<void(TVraagForm&)>& act)
{
    QTimer::singleShot(0, [act] {
        auto* form = qobject_cast<TVraagForm*>(QApplication::activeModalWidget());
        if (!form) {
            ADD_FAILURE() << "no box is shown";
            return;
        }
        // The timer's context is the form, so the close is dropped if act has already closed and
        // deleted the box.
        QTimer::singleShot(3000, form, [form] { form->done(-99); });
        act(*form);
    });
    return show();
}

} // namespace velmora::test
