#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "browser/node_marker.h"
#include "catalogue/catalogue_comparison.h"
#include "compare/difference_notes.h"
#include "render/render_context.h"

namespace velmora {

class OtherVersion;

// The marks of a comparison on the object tree: added nodes in green and
// bold, changed ones in amber and italic with the other version's values in
// the tooltip and the information panel, and a type whose members differ in
// amber. A member node is marked wherever its list is opened: as a member of
// its type, or below any member that returns that type.
//
// The differences point into both catalogues: the shown one, which the tree
// borrows, and the other version's, which the caller keeps alive while they
// are held.
class ComparisonMarks : public NodeMarker {
public:
    // `context` gives the tree's render options at the moment of use.
    explicit ComparisonMarks(std::function<RenderContext()> context);

    // Compares `other` with the shown catalogue `shown`.
    void Compare(const OtherVersion& other, const TParamlist& shown);
    // Forgets the differences; nothing is marked afterwards.
    void Forget();

    // The differences; null while there are none to show.
    const CatalogueComparison* Comparison() const { return comparison_ ? &*comparison_ : nullptr; }
    const OtherVersion* Other() const { return other_; }
    // The type that differs whose member list in the shown catalogue is
    // `members`, or null.
    const TypeDifference* TypeOfMembers(const TParamlist* members) const;
    // What the node stands for in the comparison: the difference of its
    // type or member (null when it is the same in both), and the type whose
    // members it opens into when those differ.
    struct NodeDifference {
        const ItemDifference* Item = nullptr;
        const TypeDifference* Opens = nullptr;
    };
    NodeDifference DifferenceOf(const NodePlace& place) const;

    QVariant NodeData(const NodePlace& place, int role) const override;
    QStringList PanelNotes(const NodePlace& place) const override;

private:
    QStringList Notes(const NodePlace& place, NoteLength length) const;

    std::function<RenderContext()> context_;
    const OtherVersion* other_ = nullptr;
    std::optional<CatalogueComparison> comparison_;
    // The types that differ by their member list in the shown catalogue:
    // what a member node finds its marks by.
    std::unordered_map<const TParamlist*, const TypeDifference*> byMembers_;
};

} // namespace velmora
