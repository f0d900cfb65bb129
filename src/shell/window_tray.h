#pragma once

#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

#include "browser/command_guard.h"
#include "shell/tray_rules.h"

class QMenu;
class QTimer;
class QWidget;

namespace velmora {

// The main window's tray icon (CoolTrayIcon1): while MinimizeToTray is on
// and the desktop has a tray, minimising the window hides it and its
// taskbar button and shows the icon with the hint "Velmora"; a click or a
// double click on the icon, Restore in its menu, or a show request brings
// the window back as it was and hides the icon. Where the desktop has no
// tray, minimising behaves as usual.
class WindowTray : public QObject {
    Q_OBJECT
public:
    // `trayAvailable` tells whether the desktop shows a tray now.
    WindowTray(QWidget& window, CommandGuard guard,
               std::function<bool()> trayAvailable = &QSystemTrayIcon::isSystemTrayAvailable);
    ~WindowTray() override;

    // The entry "Minimize to tray" has toggled its own check mark: the next
    // minimise follows it.
    void MinimizetotrayClick(bool checked) { minimizeToTray_ = checked; }
    bool MinimizeToTray() const { return minimizeToTray_; }
    // Brings the window back from the tray and hides the icon.
    void CoolTrayIcon1DblClick();
    // The show request: out of the tray when the window is there, else to
    // the front (a minimised window comes back as it was first).
    void ApplicationEvents1Message();
    // Whether the window sits in the tray.
    bool IconVisible() const;
    QSystemTrayIcon& CoolTrayIcon1() const { return *icon_; }

    // How often the tray is looked for while the window is in it.
    static constexpr int kTrayCheckMilliseconds = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Minimised();
    void Act(TrayStep step);
    Qt::WindowStates StateToRestore() const;

    QWidget& window_;
    CommandGuard guard_;
    std::function<bool()> trayAvailable_;
    bool minimizeToTray_ = true;
    Qt::WindowStates beforeMinimising_ = Qt::WindowNoState;
    QSystemTrayIcon* icon_;
    std::unique_ptr<QMenu> menu_;  // a tray menu has no parent widget
    QTimer* trayCheck_;
};

} // namespace velmora
