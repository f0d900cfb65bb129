#pragma once

#include <string>
#include <vector>

#include "catalogue/paramlist.h"
#include "render/render_context.h"

namespace velmora {

// One node of the object tree, named by where it stands: the list and its
// index there. A root stands in the catalogue; a member stands in the member
// list of its parent's entry. The index is the node's row among its siblings,
// so a lazy tree can make and open the nodes of a path row by row.
struct TreeStep {
    const TParamlist* List = nullptr;
    int Index = 0;

    const std::string& Name() const { return List->Items()[static_cast<size_t>(Index)].Name; }
    const TLibentry* Entry() const { return List->Items()[static_cast<size_t>(Index)].Entry.get(); }

    friend bool operator==(const TreeStep&, const TreeStep&) = default;
};

// The nodes from a root (first) down to a node (last).
using TreePath = std::vector<TreeStep>;

// The display texts of the path's nodes, root first, as the tree shows them
// in the context's language and display options.
std::vector<std::string> TreePathTexts(const TreePath& path, const RenderContext& ctx);

// What Copy gives for the path's last node, before the statement's ";" is
// appended: the text the path editor receives. Empty for an empty path.
std::string TreePathCopyText(const TreePath& path, const RenderContext& ctx);

} // namespace velmora
