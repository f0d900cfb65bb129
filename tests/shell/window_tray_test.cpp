// Minimising, the tray's rules and the show request to a window on a
// desktop without a tray (Qt's offscreen platform has none), and the "i"
// button, and what ends the program. The tray itself is tried on a real
// one in tests/desktop.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "shell/box_driver.h"
#include "shell/run_window.h"
#include "shell/tray_rules.h"
#include "shell/window_fixture.h"
#include "shell/window_tray.h"

namespace velmora::test {
namespace {

using Reason = QSystemTrayIcon::ActivationReason;

TEST(TrayRules, WhatEachEventDoes)
{
    // Into the tray only where a tray is there to come back from.
    EXPECT_EQ(StepOnMinimised(true, true), TrayStep::IntoTray);
    EXPECT_EQ(StepOnMinimised(true, false), TrayStep::None);
    EXPECT_EQ(StepOnMinimised(false, true), TrayStep::None);

    // A single click brings the window back as a double click does; the
    // menu and the middle button do not, nor a click on an icon not shown.
    struct Click {
        Reason reason;
        bool iconVisible;
        TrayStep step;
    };
    for (const Click& c : {Click{Reason::Trigger, true, TrayStep::OutOfTray},
                           Click{Reason::DoubleClick, true, TrayStep::OutOfTray},
                           Click{Reason::Context, true, TrayStep::None},
                           Click{Reason::MiddleClick, true, TrayStep::None},
                           Click{Reason::Unknown, true, TrayStep::None},
                           Click{Reason::DoubleClick, false, TrayStep::None}})
        EXPECT_EQ(StepOnTrayClick(c.reason, c.iconVisible), c.step) << c.reason << " " << c.iconVisible;

    EXPECT_EQ(StepOnShowRequest(true, false), TrayStep::OutOfTray);
    EXPECT_EQ(StepOnShowRequest(false, true), TrayStep::OutOfMinimised);
    EXPECT_EQ(StepOnShowRequest(false, false), TrayStep::ToFront);

    // A tray that went away gives the window back.
    EXPECT_EQ(StepOnTrayCheck(true, false), TrayStep::OutOfTray);
    EXPECT_EQ(StepOnTrayCheck(true, true), TrayStep::None);
    EXPECT_EQ(StepOnTrayCheck(false, false), TrayStep::None);
}

TEST(TrayRules, TheWindowComesBackAsItWas)
{
    using S = Qt::WindowStates;
    struct Case {
        S now;
        S before;
        S restored;
    };
    const Case cases[] = {
        {Qt::WindowMinimized, Qt::WindowNoState, Qt::WindowNoState},
        {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowMaximized},
        // A platform that keeps "maximised" beside "minimised".
        {S(Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState, Qt::WindowMaximized},
        {Qt::WindowMinimized, S(Qt::WindowFullScreen | Qt::WindowActive), Qt::WindowFullScreen},
        {Qt::WindowMaximized, Qt::WindowNoState, Qt::WindowMaximized},
    };
    for (const Case& c : cases) EXPECT_EQ(RestoredState(c.now, c.before), c.restored) << c.now << " " << c.before;
}

TEST(TrayRules, ThePlacementKeptIsTheOneOnTheScreen)
{
    const QRect shown(278, 259, 728, 548);
    const QRect parked(-32000, -32000, 160, 28);  // where Windows keeps minimised windows
    EXPECT_EQ(PlacementToSave(true, shown, QRect(1, 2, 3, 4)), shown);
    EXPECT_EQ(PlacementToSave(false, parked, shown), shown);
    EXPECT_EQ(PlacementToSave(false, parked, QRect()), parked) << "never shown: nothing better to keep";
}

class WindowTrayTest : public WindowTest {
protected:
    void Minimise()
    {
        window_->showMinimized();
        Settle(60);
    }
};

TEST_F(WindowTrayTest, WithoutATrayMinimisingBehavesAsUsual)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    Open();
    ASSERT_TRUE(Action("Minimizetotray")->isChecked());
    EXPECT_EQ(window_->Tray().CoolTrayIcon1().toolTip(), "Velmora");
    EXPECT_FALSE(window_->Tray().CoolTrayIcon1().icon().isNull());
    EXPECT_FALSE(window_->windowIcon().isNull());
    Minimise();
    EXPECT_TRUE(window_->isMinimized());
    EXPECT_TRUE(window_->isVisible()) << "the window stays on the taskbar";
    EXPECT_FALSE(window_->Tray().IconVisible());
}

TEST_F(WindowTrayTest, TheTrayFollowsTheMinimizeToTrayCheck)
{
    WriteSettings("[Options]\nMinimizeToTray=0\n");
    Open();
    EXPECT_FALSE(window_->Tray().MinimizeToTray()) << "the stored value reaches the tray";
    Action("Minimizetotray")->trigger();
    EXPECT_TRUE(window_->Tray().MinimizeToTray());
}

TEST_F(WindowTrayTest, AShowRequestBringsAMinimisedWindowBackAsItWas)
{
    Open();
    for (bool maximised : {false, true}) {
        if (maximised) window_->showMaximized();
        Settle(60);
        Minimise();
        ASSERT_TRUE(window_->isMinimized());
        window_->ApplicationEvents1Message();
        Settle(60);
        EXPECT_FALSE(window_->isMinimized()) << maximised;
        EXPECT_EQ(window_->isMaximized(), maximised);
        EXPECT_TRUE(window_->isActiveWindow()) << maximised;
    }
}

TEST_F(WindowTrayTest, AShowRequestBringsAnOpenModalDialogToTheFront)
{
    Open();
    QDialog dialog(window_.get());
    dialog.setModal(true);
    dialog.show();
    Settle(60);
    Minimise();
    window_->ApplicationEvents1Message();
    Settle(60);
    EXPECT_FALSE(window_->isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
}

TEST_F(WindowTrayTest, TheInfoButtonShowsTheInformationBox)
{
    Open();
    auto* button = window_->findChild<QPushButton*>("VrgBtn");
    ASSERT_TRUE(button);
    QStringList rows;
    WhileShown(
        [&] {
            QTest::mouseClick(button, Qt::LeftButton);
            return 0;
        },
        [&](TVraagForm& form) {
            rows = form.Rows();
            QTest::keyClick(&form, Qt::Key_Escape);
        });
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows[0].startsWith("Velmora version ")) << rows[0].toStdString();
    EXPECT_TRUE(rows.join('\n').contains("Operating System: "));
    EXPECT_TRUE(errors_.isEmpty());
}

// A tray stood in for, where the platform has none.
class StandInTrayTest : public WindowTrayTest {
protected:
    void SetUpServices(WindowServices& services) override
    {
        services.TrayAvailable = [this] { return trayUp_; };
    }
    bool trayUp_ = true;
};

// The program's loop, run until `act` has had its effect: the status it
// ends with, kStillRunning when nothing ended it.
constexpr int kStillRunning = 7;

class ProgramEndTest : public StandInTrayTest {
protected:
    void TearDown() override
    {
        StandInTrayTest::TearDown();
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }
    int RunProgramLoop(const std::function<void()>& act)
    {
        // Timers of the call's own: one left behind would end a later loop.
        QTimer acting;
        QTimer giveUp;
        for (QTimer* timer : {&acting, &giveUp}) timer->setSingleShot(true);
        QObject::connect(&acting, &QTimer::timeout, act);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
        acting.start(50);
        giveUp.start(400);
        return QApplication::exec();
    }
};

TEST_F(ProgramEndTest, TheProgramEndsWithItsWindowAndOnlyThen)
{
    struct Case {
        const char* what;
        bool intoTray;
        // What closes, given the window's own dialog, shown before the window went down.
        std::function<void(MainWindow&, QDialog& dialog)> close;
        int status;
    };
    const Case cases[] = {
        {"a dialog of the window, closed while the window is in the tray", true,
         [](MainWindow&, QDialog& dialog) { dialog.close(); }, kStillRunning},
        {"a window of its own, closed while the window is in the tray", true,
         [](MainWindow&, QDialog&) {
             auto* own = new QDialog;
             own->setAttribute(Qt::WA_DeleteOnClose);
             own->show();
             own->close();
         },
         kStillRunning},
        {"the window, closed in the tray (the desktop's session ending)", true,
         [](MainWindow& window, QDialog&) { window.close(); }, 0},
        {"Exit", false, [](MainWindow& window, QDialog&) { window.findChild<QPushButton*>("Button2")->click(); }, 0},
    };
    for (const Case& c : cases) {
        Open();
        EndWithWindow(*window_);
        auto* dialog = new QDialog(window_.get());
        dialog->show();
        Settle(60);
        if (c.intoTray) {
            Minimise();
            ASSERT_TRUE(window_->Tray().IconVisible()) << c.what;
            ASSERT_FALSE(window_->isVisible()) << c.what;
        }
        EXPECT_EQ(RunProgramLoop([&] { c.close(*window_, *dialog); }), c.status) << c.what;
        window_.reset();
    }
}

} // namespace
} // namespace velmora::test
