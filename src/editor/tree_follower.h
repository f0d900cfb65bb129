#pragma once

#include "editor/follow_tree.h"

namespace velmora {

class TreePanel;

// The object tree room seen as the tree the path editor follows.
class TreeFollower : public FollowTree {
public:
    explicit TreeFollower(TreePanel& tree) : tree_(tree) {}

    bool HasNodes() const override;
    std::optional<FollowNode> FocusedNode() const override;
    void ExpandFocusedNode() override;
    void FocusFirstNode() override;
    bool FollowSearch(std::u16string_view typed, SearchFrom from) override;
    bool FocusItemNode() override;

private:
    TreePanel& tree_;
};

} // namespace velmora
