/*
 * Watches the window's own events and, whenever it moves, resizes, shows or changes state while
 * visible and not minimised, records its frame; ToSave passes that record, the current frame and
 * the on-screen state to PlacementToSave.
 */
#include "shell/last_shown_placement.h"

#include <QEvent>
#include <QWidget>

#include "shell/tray_rules.h"

namespace velmora {

// Parented to the window, so the filter is destroyed along with it.
LastShownPlacement::LastShownPlacement(QWidget& window) : QObject(&window), window_(window)
{
    window_.installEventFilter(this);
}

QRect LastShownPlacement::ToSave() const
{
    return PlacementToSave(OnScreen(), window_.frameGeometry(), lastShown_);
}

bool LastShownPlacement::OnScreen() const
{
    return window_.isVisible() && !window_.isMinimized();
}

bool LastShownPlacement::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowStateChange:
        // Hidden or minimised frames are skipped, so lastShown_ keeps the last visible one; before
        // the first show it is still an empty QRect.
        if (OnScreen()) lastShown_ = window_.frameGeometry();
        break;
    default:
        break;
    }
    // The base filter lets the event through, so the window still handles it.
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
