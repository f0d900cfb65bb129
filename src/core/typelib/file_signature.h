#pragma once

#include <string>

namespace velmora {

// Whether a file starts like a type library ("MSFT", "SLTG") or like a
// program file that may carry one ("MZ"); anything else is taken for a
// catalogue text file. Only a regular file is looked into, so a FIFO or a
// device never blocks the question (it is then no library).
bool StartsLikeTypeLibrary(const std::string& fileName);

} // namespace velmora
