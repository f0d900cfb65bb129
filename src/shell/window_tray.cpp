#include "shell/window_tray.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include "shell/application_icon.h"
#include "shell/window_front.h"

namespace velmora {

WindowTray::WindowTray(QWidget& window, CommandGuard guard, std::function<bool()> trayAvailable)
    : QObject(&window),
      window_(window),
      guard_(std::move(guard)),
      trayAvailable_(std::move(trayAvailable)),
      icon_(new QSystemTrayIcon(ApplicationIcon(), this)),
      menu_(std::make_unique<QMenu>()),
      trayCheck_(new QTimer(this))
{
    if (!trayAvailable_) trayAvailable_ = &QSystemTrayIcon::isSystemTrayAvailable;
    icon_->setObjectName(QStringLiteral("CoolTrayIcon1"));
    icon_->setToolTip(QStringLiteral("Velmora"));
    QAction* restore = menu_->addAction(QStringLiteral("Restore"));
    restore->setObjectName(QStringLiteral("Restore"));
    connect(restore, &QAction::triggered, this, [this] { guard_([this] { CoolTrayIcon1DblClick(); }); });
    icon_->setContextMenu(menu_.get());
    // Queued: hiding the icon frees the widget the click is still being
    // delivered to.
    connect(
        icon_, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) {
            guard_([this, reason] { Act(StepOnTrayClick(reason, IconVisible())); });
        },
        Qt::QueuedConnection);

    // A tray that goes away (its program ended or crashed) tells nobody:
    // look for it while the window depends on it.
    trayCheck_->setInterval(kTrayCheckMilliseconds);
    connect(trayCheck_, &QTimer::timeout, this,
            [this] { guard_([this] { Act(StepOnTrayCheck(IconVisible(), trayAvailable_())); }); });

    window_.installEventFilter(this);
}

WindowTray::~WindowTray()
{
    // The icon goes first: it must not offer a menu that is gone.
    delete icon_;
}

bool WindowTray::IconVisible() const
{
    return icon_->isVisible();
}

void WindowTray::CoolTrayIcon1DblClick()
{
    BringWindowBack(window_, StateToRestore());
    icon_->hide();
    trayCheck_->stop();
}

void WindowTray::ApplicationEvents1Message()
{
    Act(StepOnShowRequest(IconVisible(), window_.isMinimized()));
}

void WindowTray::Act(TrayStep step)
{
    switch (step) {
    case TrayStep::None:
        return;
    case TrayStep::IntoTray:
        // The icon first: the window is never gone without a way back.
        icon_->show();
        window_.hide();
        trayCheck_->start();
        return;
    case TrayStep::OutOfTray:
        CoolTrayIcon1DblClick();
        return;
    case TrayStep::OutOfMinimised:
    case TrayStep::ToFront:
        BringWindowBack(window_, StateToRestore());
        return;
    }
}

Qt::WindowStates WindowTray::StateToRestore() const
{
    return RestoredState(window_.windowState(), beforeMinimising_);
}

void WindowTray::Minimised()
{
    // The user may have restored the window in the meantime.
    if (!window_.isVisible() || !window_.isMinimized()) return;
    Act(StepOnMinimised(minimizeToTray_, trayAvailable_()));
}

bool WindowTray::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if (!(before & Qt::WindowMinimized) && window_.isMinimized()) {
            beforeMinimising_ = before;
            // Hiding the window while the platform still tells it that it
            // went down would confuse both: do it once that is over.
            QTimer::singleShot(0, this, [this] { guard_([this] { Minimised(); }); });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
