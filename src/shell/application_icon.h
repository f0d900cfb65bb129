#pragma once

#include <QIcon>

namespace velmora {

// The program's icon, for its windows and its tray icon: drawn from the
// SVG file that is also installed for the desktop's menus, at the sizes
// desktops and trays ask for.
QIcon ApplicationIcon();

} // namespace velmora
