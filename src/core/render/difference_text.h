#pragma once

#include <string>
#include <string_view>

#include "catalogue/catalogue_comparison.h"
#include "render/render_context.h"

namespace velmora {

// The texts that show one changed value of a difference found by
// CompareCatalogues: what the value is called and what it was or is.

// "name", "method", "returns an object", "read-only", "parameter names",
// "parameter types", "optional count", "result type" or "description"; the
// parameter names of an enumeration constant (a member named with the type
// prefix, as the node text decides) are its "value".
std::string_view FieldLabel(EntryField field, std::string_view name, const RenderContext& ctx);

// A field's value in the item `name` with `entry` (null: every value empty):
// names, types and texts as stored, "yes" or "no" for a flag, the optional
// count in decimal.
std::string FieldValue(EntryField field, std::string_view name, const TLibentry* entry);

} // namespace velmora
