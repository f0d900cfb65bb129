#pragma once

#include <string_view>
#include <vector>

#include "catalogue/paramlist.h"

namespace velmora {

// One parameter of a method or property, as the tree's texts show it.
struct Parameter {
    std::string_view Name;  // may be empty: the library gave none
    std::string_view Type;  // may be empty: the library gave none
    bool Optional = false;
};

// The parameters of `member` (not a constant, whose parameter field holds its
// value), read from its two "|"-joined lists by the stepping of the tree's
// texts: every parameter but the last takes the type text before the next
// "|" (none when no "|" is left), the last takes all that remains; the last
// OptionalCount parameters are optional. The views point into `member`.
std::vector<Parameter> SplitParameters(const TLibentry& member);

} // namespace velmora
