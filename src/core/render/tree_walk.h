#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/paramlist.h"
#include "render/render_context.h"

namespace velmora {

// The tree's filters: a node they hide is not in the tree, nor is anything
// below it.
struct TreeFilters {
    bool HideMethods = false;    // members whose entry is a method
    bool HideConstants = false;  // roots named with the type prefix: the enumerations
};

// Whether the filters hide a root of that name (the type prefix is the
// context's), or a member with that entry (may be null).
bool HidesRoot(const TreeFilters& filters, std::string_view name, const RenderContext& ctx);
bool HidesMember(const TreeFilters& filters, const TLibentry* entry);

// Which nodes of the object tree a walk visits: those down to Depth levels
// below the roots (a root is level 0), without the nodes that the filters
// hide.
struct TreeWalkOptions : TreeFilters {
    int Depth = 3;
};

// Called once per node: its level, the display texts from the root down to
// the node (texts.back() is the node's own) and the node's entry (may be
// null). The texts are valid for the call only.
using TreeNodeVisitor = std::function<void(size_t level, std::span<const std::string> texts, const TLibentry* entry)>;

// Visits the nodes in pre-order as the tree shows them: roots in catalogue
// order, under a root its members, under a member that returns an object and
// has a member list that list's members. Shared member lists make the tree
// unbounded, so the depth is what ends the walk; it keeps one frame per open
// level instead of recursing.
void WalkTree(const TParamlist& catalogue, const TreeWalkOptions& options, const RenderContext& ctx,
              const TreeNodeVisitor& visit);

} // namespace velmora
