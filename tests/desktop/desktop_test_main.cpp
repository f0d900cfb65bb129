// Tests that need a real X server with a window manager: the script
// run_with_window_manager.sh starts both and runs this program inside.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
