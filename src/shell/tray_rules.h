#pragma once

#include <QRect>
#include <QSystemTrayIcon>

namespace velmora {

// What the tray does about an event, decided apart from the widgets.
enum class TrayStep {
    None,          // nothing: minimising behaves as usual, a click is ignored
    IntoTray,      // hide the window and its taskbar button, show the icon
    OutOfTray,     // hide the icon, bring the window back as it was
    OutOfMinimised,  // bring the minimised window back as it was, to the front
    ToFront,       // the window is shown: raise and activate it
};

// The window was minimised. It goes into the tray only where one is there
// to bring it back from: without a tray it would be lost.
TrayStep StepOnMinimised(bool minimizeToTray, bool trayAvailable);

// The user clicked the icon. A single click brings the window back as well
// as a double click does: some trays never report a double click. The
// context menu is the tray's own business.
TrayStep StepOnTrayClick(QSystemTrayIcon::ActivationReason reason, bool iconVisible);

// Another process asked the running program to show itself.
TrayStep StepOnShowRequest(bool iconVisible, bool minimised);

// The tray was looked at again while the icon is up: a tray that went away
// takes the only way back to the window with it.
TrayStep StepOnTrayCheck(bool iconVisible, bool trayAvailable);

// The state the window comes back to: the one it had before it was
// minimised (normal, maximised or full screen), as far as either the
// platform still reports it or it was seen going down.
Qt::WindowStates RestoredState(Qt::WindowStates now, Qt::WindowStates beforeMinimising);

// The outer placement the settings keep when the window closes: its frame
// while it is on the screen, else (minimised, or in the tray) the frame it
// had when last shown, so it opens again where the user left it, never at
// a minimised placement. `lastShown` is invalid when the window was never
// on the screen.
QRect PlacementToSave(bool onScreen, const QRect& frameNow, const QRect& lastShown);

} // namespace velmora
