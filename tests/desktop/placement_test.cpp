#include <QElapsedTimer>
#include <QGuiApplication>

#include "shell/window_fixture.h"

namespace velmora::test {
namespace {

class DesktopTest : public WindowTest {
protected:
    // Waits until the window manager has put its frame around the window.
    bool WaitForFrame()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            if (window_->frameGeometry() != window_->geometry()) {
                Settle(300);  // the stored size is fitted to the frame on its way in
                return true;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return false;
    }
};

TEST_F(DesktopTest, TheStoredPlacementRoundTripsUnderAWindowManager)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const QRect stored(278, 259, 728, 548);
    WriteSettings("[Window]\nLeft=278\nTop=259\nWidth=728\nHeight=548\n");
    for (int run = 1; run <= 3; ++run) {
        Open();
        ASSERT_TRUE(WaitForFrame()) << "no frame from the window manager";
        EXPECT_EQ(window_->frameGeometry(), stored) << "run " << run;
        window_->close();
        window_.reset();
        EXPECT_NE(SettingsText().find("Left=278\nTop=259\nWidth=728\nheight=548"), std::string::npos)
            << SettingsText();
    }
}

} // namespace
} // namespace velmora::test
