#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace velmora::cli {

// Writes bytes to `path`, or to `out` when the path is "-". Files are
// replaced safely (temporary file, then rename).
void WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out);

} // namespace velmora::cli
