#pragma once

#include <string>

namespace velmora {

// Whether a file starts like a type library ("MSFT", "SLTG") or like a
// program file that may carry one ("MZ"); anything else is taken for a
// catalogue text file. Only a regular file is looked into, so a FIFO or a
// device never blocks the question (it is then no library).
bool StartsLikeTypeLibrary(const std::string& fileName);

// Whether a name given for a file to load names a type library: the file it
// names, without a trailing "\N" (the number of the library inside a program
// file, "file.dll\2"; stripped as for a path from the registry), starts like
// one. The command line and the window tell libraries from catalogue files
// by this.
bool NamesTypeLibrary(const std::string& name);

} // namespace velmora
