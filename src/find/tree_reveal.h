#pragma once

#include <QModelIndex>

#include "render/tree_path.h"

namespace velmora {

class ObjectTreeView;

// Opens the tree along `path` as a user's expansions would, each level's
// nodes made as it opens (a step's index is its node's row), and returns the
// node the path ends in; invalid when the tree does not hold that path (it
// shows another catalogue, or a node on the way is hidden). Neither the
// focus nor the scroll position changes.
QModelIndex ExpandAlong(ObjectTreeView& view, const TreePath& path);

} // namespace velmora
