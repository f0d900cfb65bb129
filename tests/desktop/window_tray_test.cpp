// The tray and the show request on a real X server with a window manager:
// minimising into a real tray (trayer, started by the tests that need it)
// and back, a tray that goes away, the placement kept when the window
// closes off the screen, and `velmora --show` from another process.
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QWindow>

#include <sstream>

#include "desktop/desktop_fixture.h"
#include "gui_support/show_request_run.h"
#include "shell/run_window.h"
#include "shell/show_request_server.h"
#include "shell/window_tray.h"
#include "support/external_program.h"

namespace velmora::test {
namespace {

class DesktopTrayTest : public DesktopTest {
protected:
    void TearDown() override
    {
        DesktopTest::TearDown();
        StopTray();
    }

    // Starts a tray on the server; false when there is none to start.
    bool StartTray()
    {
        const std::string trayer = FindProgram({"trayer"});
        if (trayer.empty()) return false;
        tray_.start(QString::fromStdString(trayer), {"--edge", "top", "--align", "right", "--widthtype", "pixel",
                                                     "--width", "120", "--height", "32", "--transparent", "false"});
        return tray_.waitForStarted(5000) && WaitFor(&QSystemTrayIcon::isSystemTrayAvailable);
    }
    void StopTray()
    {
        if (tray_.state() == QProcess::NotRunning) return;
        tray_.kill();
        tray_.waitForFinished(5000);
    }

    // Moves the pointer and clicks as the user does, through the X server
    // (so the click carries the server's time, as a real one does).
    static bool Pointer(const QPoint& point, int clickButton = 0)
    {
        const std::string xdotool = FindProgram({"xdotool"});
        if (xdotool.empty()) return false;
        QStringList args = {"mousemove", QString::number(point.x()), QString::number(point.y())};
        if (clickButton) args << "click" << QString::number(clickButton);
        return QProcess::execute(QString::fromStdString(xdotool), args) == 0;
    }
    static bool ClickAt(const QPoint& point, int button = 1) { return Pointer(point, button); }

    WindowTray& Tray() const { return window_->Tray(); }
    bool InTray() const { return !window_->isVisible() && Tray().IconVisible(); }
    // Whether the tray has taken the icon in and shows it, so a click
    // reaches it.
    static bool IconShown()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QSystemTrayIconSys") && w->windowHandle() && w->windowHandle()->isExposed()) return true;
        return false;
    }
    // Back on the screen, at the front, with the icon gone.
    bool Back() const
    {
        return window_->isVisible() && window_->windowHandle()->isExposed() && !window_->isMinimized() &&
               window_->isActiveWindow() && !Tray().IconVisible();
    }
    // Minimised by the window manager: no longer on the screen.
    bool Iconified() const { return window_->isMinimized() && !window_->windowHandle()->isExposed(); }

    MainWindow& OpenFramed()
    {
        Open();
        EXPECT_TRUE(WaitForFrame()) << "no frame from the window manager";
        // twm gives the focus to the window under the pointer: off the
        // window and the tray, it is the program that decides.
        Pointer(QPoint(5, 1000));
        return *window_;
    }
    // Minimises the window until `offScreen` holds, closes it there, and
    // expects the settings to keep the placement it had on the screen.
    void CloseOffScreen(const std::function<bool()>& offScreen)
    {
        const QRect shown = window_->frameGeometry();
        window_->showMinimized();
        ASSERT_TRUE(WaitFor(offScreen));
        window_->close();
        window_.reset();
        const std::string placement = "Left=" + std::to_string(shown.x()) + "\nTop=" + std::to_string(shown.y()) +
                                      "\nWidth=" + std::to_string(shown.width()) +
                                      "\nheight=" + std::to_string(shown.height());
        EXPECT_NE(SettingsText().find(placement), std::string::npos) << SettingsText();
    }

    // The show request's socket lies in a folder of the test's own.
    ScopedEnvironment runtime_{"XDG_RUNTIME_DIR", dir_.Path().string()};
    QProcess tray_;
};

constexpr const char* kNoTray = "no tray to minimise into: trayer is not installed or did not start "
                                "(tools/setup-debian.sh installs it)";
constexpr const char* kNoXdotool = "xdotool, which clicks as the user does, is not installed "
                                   "(tools/setup-debian.sh installs it)";

TEST_F(DesktopTrayTest, AShowRequestFromAnotherProcessBringsTheMinimisedWindowBack)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "this test wants a desktop without a tray";
    OpenFramed();
    ShowRequestServer server;
    std::ostringstream errors;
    AnswerShowRequests(server, *window_, errors);
    EXPECT_EQ(errors.str(), "");
    const QRect shown = window_->frameGeometry();

    window_->showMinimized();
    ASSERT_TRUE(WaitFor([this] { return Iconified(); })) << "the window manager did not minimise the window";
    Settle(100);
    EXPECT_TRUE(window_->isVisible()) << "without a tray, minimising behaves as usual";
    EXPECT_FALSE(Tray().IconVisible());

    const ShowRun run = RunShow();
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(WaitFor([this] { return Back(); })) << "the window did not come back to the front";
    EXPECT_EQ(window_->frameGeometry(), shown);

    // A second window cannot take the socket, and opens all the same.
    ShowRequestServer second;
    AnswerShowRequests(second, *window_, errors);
    const std::string said = errors.str();
    EXPECT_TRUE(said.starts_with("velmora: Another Velmora listens at ")) << said;
    EXPECT_TRUE(said.ends_with("; velmora --show will not reach this window\n")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(DesktopTrayTest, ClosingWhileMinimisedKeepsThePlacementOnTheScreen)
{
    OpenFramed();
    window_->move(211, 173);
    ASSERT_TRUE(WaitFor([this] { return window_->frameGeometry().topLeft() == QPoint(211, 173); }));
    CloseOffScreen([this] { return Iconified(); });
}

TEST_F(DesktopTrayTest, IntoTheTrayAndBackByClickMenuAndShowRequest)
{
    if (!StartTray()) GTEST_SKIP() << kNoTray;
    if (FindProgram({"xdotool"}).empty()) GTEST_SKIP() << kNoXdotool;
    OpenFramed();
    ShowRequestServer server;
    std::ostringstream errors;
    AnswerShowRequests(server, *window_, errors);
    const QRect shown = window_->frameGeometry();
    QSystemTrayIcon& icon = Tray().CoolTrayIcon1();

    const auto intoTray = [&](const char* step) {
        window_->showMinimized();
        ASSERT_TRUE(WaitFor([this] { return InTray(); })) << step << ": the window did not go into the tray";
        EXPECT_TRUE(WaitFor([this] { return IconShown(); })) << step << ": the tray shows no icon";
        Settle(200);  // the tray lays out its icons once it has taken one in
        EXPECT_EQ(icon.toolTip(), "Velmora");
    };
    const auto back = [&](const char* step) {
        EXPECT_TRUE(WaitFor([this] { return Back(); })) << step << ": the window did not come back";
        EXPECT_EQ(window_->frameGeometry(), shown) << step;
    };

    // One click on the icon.
    intoTray("click");
    ASSERT_TRUE(ClickAt(icon.geometry().center()));
    back("click");

    // Restore in the icon's menu.
    intoTray("menu");
    QMenu* menu = icon.contextMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ClickAt(icon.geometry().center(), 3));
    ASSERT_TRUE(WaitFor([menu] { return menu->isVisible(); })) << "no menu on the icon";
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), "Restore");
    ASSERT_TRUE(ClickAt(menu->mapToGlobal(menu->actionGeometry(entries[0]).center())));
    back("menu");

    // The show request of another process.
    intoTray("show request");
    const ShowRun run = RunShow();
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    back("show request");

    // With "Minimize to tray" unchecked, the window stays on the taskbar.
    Action("Minimizetotray")->trigger();
    window_->showMinimized();
    ASSERT_TRUE(WaitFor([this] { return Iconified(); }));
    Settle(200);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(Tray().IconVisible());
}

TEST_F(DesktopTrayTest, ATrayThatGoesAwayGivesTheWindowBack)
{
    if (!StartTray()) GTEST_SKIP() << kNoTray;
    OpenFramed();
    window_->showMinimized();
    ASSERT_TRUE(WaitFor([this] { return InTray(); }));
    StopTray();
    EXPECT_TRUE(WaitFor([this] { return Back(); }, 3 * WindowTray::kTrayCheckMilliseconds))
        << "the window stayed hidden without a tray";
}

TEST_F(DesktopTrayTest, ClosingFromTheTrayKeepsThePlacementOnTheScreen)
{
    if (!StartTray()) GTEST_SKIP() << kNoTray;
    OpenFramed();
    CloseOffScreen([this] { return InTray(); });
}

} // namespace
} // namespace velmora::test
