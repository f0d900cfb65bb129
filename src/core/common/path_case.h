#pragma once

#include <string>

namespace velmora {

// File names that come from Windows (the registry, a library's list of
// imports) ignore letter case; the file system here may not. These find the
// file whatever the case of its name, trying the exact name first.

// The entry of folder `folder` named `name` without regard to ASCII case, as
// a path; "" when there is none.
std::string FindInFolderIgnoringCase(const std::string& folder, const std::string& name);

// `relative` (components separated by "/") below `base`, each component found
// without regard to case; "" when a component is missing.
std::string ResolveIgnoringCase(const std::string& base, const std::string& relative);

} // namespace velmora
