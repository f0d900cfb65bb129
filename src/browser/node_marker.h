#pragma once

#include <QStringList>
#include <QVariant>

#include "catalogue/paramlist.h"

namespace velmora {

// Where a node of the object tree stands: the item of a list that it shows.
// A type node stands in the catalogue, a member node in the member list of
// the node above it, at the node's row.
struct NodePlace {
    const TParamlist* List = nullptr;
    int Row = -1;
    const TLibentry* Entry = nullptr;  // the item's entry; may be null
    bool Type = false;                 // a root node, standing for a type
};

// What another room lays over the tree's nodes without changing them: a
// colour, a font and a tooltip for a node, and notes for the information
// panel. The tree asks at the moment it shows a node, so the marks reach
// every node however deep and late it is made.
//
// A marker that keeps pointers into the catalogue lets go of them when the
// tree does (TreePanel::TreeCleared) and may take new ones once the tree is
// filled again (TreePanel::TreePopulated).
class NodeMarker {
public:
    virtual ~NodeMarker() = default;

    // The value of `role` (Qt::ForegroundRole, Qt::FontRole, Qt::ToolTipRole,
    // ...) for the node, or an invalid QVariant where the marker adds none.
    // The display text is the tree's own and never asked for.
    virtual QVariant NodeData(const NodePlace& place, int role) const = 0;
    // Lines the information panel shows below the node's description.
    virtual QStringList PanelNotes(const NodePlace& place) const = 0;
};

} // namespace velmora
