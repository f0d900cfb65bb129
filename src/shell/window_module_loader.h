#pragma once

#include <string>

namespace velmora {

// Loads the window's module and runs the window from it: see RunWindow.
// The module is looked for beside the executable (a build folder; Windows),
// then in the installation's library folder, at a fixed place relative to
// the executable's folder; never along a search path that the environment
// could change.
// When the module is missing or cannot be loaded (its GUI libraries are not
// installed, say), writes one line saying so to standard error and returns 1.
int RunWindowModule(int argc, char** argv, const std::string& settingsFile, const std::string& fileToOpen);

} // namespace velmora
