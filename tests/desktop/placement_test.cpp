/*
 * Checks that a window opened three times in a row under a real X11 window manager takes the frame
 * geometry written in its settings, and that closing it leaves that placement in the settings
 * text.
 */
#include <QGuiApplication>

#include "desktop/desktop_fixture.h"

namespace velmora::test {
namespace {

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
