#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

#include "shell/window_fixture.h"

namespace velmora::test {

// A window on a real X server with a window manager.
class DesktopTest : public WindowTest {
protected:
    // Serves events until `done` holds, at most `milliseconds`.
    static bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > milliseconds) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // Waits until the window manager has put its frame around the window.
    bool WaitForFrame()
    {
        if (!WaitFor([this] { return window_->frameGeometry() != window_->geometry(); })) return false;
        Settle(300);  // the stored size is fitted to the frame on its way in
        return true;
    }
};

} // namespace velmora::test
