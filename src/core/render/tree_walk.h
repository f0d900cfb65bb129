#pragma once

#include <functional>
#include <span>
#include <string>

#include "catalogue/paramlist.h"
#include "render/render_context.h"

namespace velmora {

// Which nodes of the object tree a walk visits: those down to Depth levels
// below the roots (a root is level 0), without the nodes that the tree's
// filters hide and everything below them.
struct TreeWalkOptions {
    int Depth = 3;
    bool HideMethods = false;    // members whose entry is a method
    bool HideConstants = false;  // roots named with the type prefix: the enumerations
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
