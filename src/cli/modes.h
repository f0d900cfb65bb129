#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora::cli {

// Each mode gets all arguments (args[0] is the mode's own option) and
// returns its exit status; failures throw VelmoraError.
int RunDump(const std::vector<std::string>& args, std::ostream& out);
int RunListPaths(const std::vector<std::string>& args, std::ostream& out);
// Exits 0 when the two versions are equal and 1 when they differ.
int RunDiff(const std::vector<std::string>& args, std::ostream& out);
// 0 when something was found, 1 when nothing was.
int RunFind(const std::vector<std::string>& args, std::ostream& out);
int RunExport(const std::vector<std::string>& args, std::ostream& out);
int RunShow(const std::vector<std::string>& args, std::ostream& out);

} // namespace velmora::cli
