#pragma once

#include <Qt>

class QWidget;

namespace velmora {

// Brings `window` back to the screen in `state` (normal, maximised or full
// screen) when it is hidden or minimised, then raises and activates it. A
// modal dialog open over the program comes to the front above it: it is
// what waits for the user, and the window would not take input anyway.
void BringWindowBack(QWidget& window, Qt::WindowStates state);

} // namespace velmora
