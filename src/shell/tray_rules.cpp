/*
 * Decides, apart from the widgets, what the tray does for each event by mapping the event and the
 * current flags to a TrayStep; two helpers pick the window state to restore and the placement to
 * save.
 */
#include "shell/tray_rules.h"

namespace velmora {

TrayStep StepOnMinimised(bool minimizeToTray, bool trayAvailable)
{
    return minimizeToTray && trayAvailable ? TrayStep::IntoTray : TrayStep::None;
}

TrayStep StepOnTrayClick(QSystemTrayIcon::ActivationReason reason, bool iconVisible)
{
    if (!iconVisible) return TrayStep::None;
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
        return TrayStep::OutOfTray;
    case QSystemTrayIcon::Context:
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
        break;
    }
    return TrayStep::None;
}

TrayStep StepOnShowRequest(bool iconVisible, bool minimised)
{
    if (iconVisible) return TrayStep::OutOfTray;
    return minimised ? TrayStep::OutOfMinimised : TrayStep::ToFront;
}

TrayStep StepOnTrayCheck(bool iconVisible, bool trayAvailable)
{
    return iconVisible && !trayAvailable ? TrayStep::OutOfTray : TrayStep::None;
}

// Only the maximised and full-screen bits survive: now minimised with maximised before gives
// maximised, and neither bit gives a normal window.
Qt::WindowStates RestoredState(Qt::WindowStates now, Qt::WindowStates beforeMinimising)
{
    // Some platforms keep "maximised" beside "minimised", others drop it.
    return (now | beforeMinimising) & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// With no valid last-shown frame, the current frame is kept even off the screen.
QRect PlacementToSave(bool onScreen, const QRect& frameNow, const QRect& lastShown)
{
    return onScreen || !lastShown.isValid() ? frameNow : lastShown;
}

} // namespace velmora
