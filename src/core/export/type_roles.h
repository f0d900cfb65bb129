#pragma once

#include <string_view>

#include "catalogue/paramlist.h"
#include "render/render_context.h"

namespace velmora {

// A constant (an enumeration value, or a constant of a module): a variable
// of the catalogue whose kind is "const".
bool IsConstantMember(const TLibentry& member);

// An enumeration type: every member is a constant. A type without members
// counts as one when its name carries the product's prefix, as the tree's
// "Hide constants" filter decides for the product's enumerations.
bool IsEnumerationType(std::string_view name, const TLibentry* type, std::string_view typePrefix);

// The root type that scripts start from: the first whose script path, as the
// path builder writes it in JavaScript, is the application object "app".
// `ctx` gives the prefix and the catalogue; its language is not used.
// Returns the type's index, or -1 when the catalogue has none.
int FindApplicationType(const TParamlist& catalogue, const RenderContext& ctx);

} // namespace velmora
