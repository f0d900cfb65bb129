#pragma once

#include <string>
#include <vector>

namespace velmora::test {

// Where Wine keeps its 64-bit Windows-side files (Debian's wine64, or a
// build installed under /usr or /opt), or "" when Wine is not installed.
std::string WineWindowsFolder();

// Every type library of `folder`: the .tlb files and the program files
// (.dll, .ocx, .exe) that carry a TYPELIB resource, sorted by name.
std::vector<std::string> TypeLibraryFilesIn(const std::string& folder);

} // namespace velmora::test
