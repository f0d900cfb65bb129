#pragma once

#include <string>
#include <string_view>

#include "catalogue/paramlist.h"
#include "render/render_context.h"

namespace velmora {

// One name in the output language. `typeName` is set for type names (roots,
// parameter and result types) and clear for member names.
std::string RenderName(std::string_view name, bool typeName, const RenderContext& ctx);

// The parameter part of a member's text: empty, " (...)" (also the value part
// of an enumeration constant), or "()" for a JavaScript method without
// parameters. Parameter names are shown as stored.
std::string RenderParameters(std::string_view name, const TLibentry& entry, const RenderContext& ctx);

// The result part of a member's text: empty or ": " + the result type, with
// "; readonly" for a read-only property.
std::string RenderResult(std::string_view name, const TLibentry& entry, const RenderContext& ctx);

// Whether a member is an enumeration constant: constants, and only they,
// carry the product's type prefix in their names (some libraries write it
// in lower case). An empty prefix makes nothing a constant.
bool IsEnumerationName(std::string_view name, std::string_view typePrefix);

// The number of items of a "|"-joined list: the number of bars plus one; an
// empty list has none.
int CountParts(std::string_view joined);

// The display text of a tree node: a root (level 0) is RenderName(name, true);
// a member is RenderName(name, false) + RenderParameters + RenderResult.
// `entry` may be null (a list item without entry): the name alone.
std::string NodeText(std::string_view name, const TLibentry* entry, bool root, const RenderContext& ctx);

// The same texts appended to a caller's buffer, for callers that render many
// nodes and reuse one buffer.
void AppendRenderName(std::string& out, std::string_view name, bool typeName, const RenderContext& ctx);
void AppendParameters(std::string& out, std::string_view name, const TLibentry& entry, const RenderContext& ctx);
void AppendResult(std::string& out, std::string_view name, const TLibentry& entry, const RenderContext& ctx);
void AppendNodeText(std::string& out, std::string_view name, const TLibentry* entry, bool root,
                    const RenderContext& ctx);

} // namespace velmora
