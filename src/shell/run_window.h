#pragma once

#include <string>

namespace velmora {

// Opens the main window with the settings file `settingsFile` (empty: the
// default place) and loads `fileToOpen` when one is given. `argc` and `argv`
// go to the GUI toolkit, which takes its own options from them. Returns the
// program's exit status.
int RunWindow(int argc, char** argv, const std::string& settingsFile, const std::string& fileToOpen);

} // namespace velmora
