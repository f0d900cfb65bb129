#pragma once

#include <string>

namespace velmora {

// Whether a file starts like a type library ("MSFT", "SLTG") or like a
// program file that may carry one ("MZ"); anything else is taken for a
// catalogue text file.
bool StartsLikeTypeLibrary(const std::string& fileName);

} // namespace velmora
