#pragma once

#include <string>
#include <vector>

#include "catalogue/paramlist.h"

namespace velmora {

// Names of the HTML reference made from the model's names, which may hold
// any byte: every character but letters, digits, "-" and "_" becomes "_",
// a name longer than 80 characters is cut, and the names are made unique
// without regard to letter case (some file systems ignore it) by a "-2",
// "-3", ... suffix.

// The file names of the type pages, one per type in catalogue order; "_"
// is appended to the names Windows keeps for devices (CON, LPT1, ...).
std::vector<std::string> ReferencePageNames(const TParamlist& catalogue);

// The anchors of the members on their type's page, one per member in list
// order, apart from the identifiers of the page's own elements.
std::vector<std::string> MemberAnchors(const TParamlist& members);

} // namespace velmora
