#include "editor/completion_geometry.h"

#include <algorithm>

namespace velmora {

CompletionPlacement PlaceCompletion(const CompletionGeometryInput& in)
{
    CompletionPlacement out;
    const int treeHeight = std::max(in.TreeHeight, 0);
    out.Height = in.NodeCount * kCompletionNodeHeight + 2 * kCompletionFrame;
    if (out.Height > treeHeight) {
        out.Height = treeHeight;
        out.ScrollBar = true;
    }
    if (in.TreeHasFocus) {
        out.Top = in.NodeBottom;
        // Below the node it would pass the tree's bottom: its bottom edge
        // goes onto the node's top edge instead.
        if (out.Top + out.Height > treeHeight) out.Top = out.Top - out.Height - in.NodeHeight;
        out.Top = std::clamp(out.Top, 0, treeHeight - out.Height);
    } else {
        out.Top = treeHeight - out.Height;
    }
    return out;
}

} // namespace velmora
