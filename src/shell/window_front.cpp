#include "shell/window_front.h"

#include <QApplication>
#include <QWidget>

namespace velmora {

namespace {

void RaiseAndActivate(QWidget& widget)
{
    widget.raise();
    widget.activateWindow();
}

} // namespace

void BringWindowBack(QWidget& window, Qt::WindowStates state)
{
    if (window.isHidden() || window.isMinimized()) {
        // The state first: a window shown while still marked minimised
        // would be mapped as an icon again.
        window.setWindowState(state);
        window.show();
    }
    RaiseAndActivate(window);
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &window) return;
    if (modal->isMinimized()) modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
    RaiseAndActivate(*modal);
}

} // namespace velmora
