#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// Where the window's module is looked for, in this order: beside the
// executable (a build folder; Windows) and in the installation's library
// folder, which lies at a fixed place relative to the executable's folder.
// Never along a search path that the environment could change.
std::vector<std::filesystem::path> WindowModuleCandidates(const std::filesystem::path& executableDir);

// Loads the window's module and runs the window from it: see RunWindow.
// When the module is missing or cannot be loaded (its GUI libraries are not
// installed, say), writes one line saying so to standard error and returns 1.
int RunWindowModule(int argc, char** argv, const std::string& settingsFile, const std::string& fileToOpen);

} // namespace velmora
