#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::cli {

// Runs the command-line mode that `args` (without the program name) asks
// for and returns its exit status, or nullopt when the arguments ask for the
// window instead (no arguments, a file to open, --settings FILE).
std::optional<int> RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage text of --help.
std::string UsageText();

} // namespace velmora::cli
