/*
 * Walks a TreePath down from the invisible root, expanding each node before reading its child, so
 * the model has made that child.
 */
#include "find/tree_reveal.h"

#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"

namespace velmora {

QModelIndex ExpandAlong(ObjectTreeView& view, const TreePath& path)
{
    const ObjectTreeModel* model = view.TreeModel();
    if (!model) return QModelIndex();
    QModelIndex node;
    for (const TreeStep& step : path) {
        // The view makes a node's children as it expands it.
        if (node.isValid()) view.expand(node);
        const QModelIndex child = model->index(step.Index, 0, node);
        // A step fails when its row is missing, holds another entry, or is hidden in the view.
        if (!child.isValid() || model->EntryOf(child) != step.Entry() || view.isRowHidden(child.row(), node))
            return QModelIndex();
        node = child;
    }
    return node;
}

} // namespace velmora
