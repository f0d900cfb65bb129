#pragma once

#include <string>
#include <vector>

#include "editor/follow_tree.h"

namespace velmora::test {

// A tree for the editor's logic without widgets: nodes given as an outline
// (level and text), every node collapsed at first, searched with the tree's
// comparison over the nodes on display. It records what it was asked to do.
class FakeFollowTree : public FollowTree {
public:
    struct Node {
        Node(int level, std::u16string text, bool method = false, bool readOnly = false,
             std::u16string resultType = {})
            : level(level), text(std::move(text)), method(method), readOnly(readOnly),
              resultType(std::move(resultType))
        {
        }
        int level = 0;
        std::u16string text;
        bool method = false;
        bool readOnly = false;
        std::u16string resultType;
        bool expanded = false;
    };

    explicit FakeFollowTree(std::vector<Node> outline) : nodes_(std::move(outline)) {}

    bool HasNodes() const override { return !nodes_.empty(); }
    std::optional<FollowNode> FocusedNode() const override;
    void ExpandFocusedNode() override;
    void FocusFirstNode() override;
    bool FollowSearch(std::u16string_view typed, SearchFrom from) override;
    bool FocusItemNode() override;

    // The first node with this text; fails the test when there is none.
    int Find(std::u16string_view text) const;
    void Focus(std::u16string_view text) { focused_ = Find(text); }
    void Expand(std::u16string_view text) { nodes_[static_cast<size_t>(Find(text))].expanded = true; }
    // The focused node's text; empty without one.
    std::u16string FocusedText() const;
    bool IsExpanded(std::u16string_view text) const { return nodes_[static_cast<size_t>(Find(text))].expanded; }
    int Expansions() const { return expansions_; }

private:
    bool HasChildren(int node) const;
    // The nodes on display, in display order.
    std::vector<int> Shown() const;
    // The walk of a search: from `start` (an index into the shown nodes) in
    // the given direction, wrapping round; the first node that matches is
    // focused.
    template <class Match>
    bool Walk(const std::vector<int>& shown, size_t start, bool forward, Match matches);

    std::vector<Node> nodes_;
    int focused_ = -1;
    int expansions_ = 0;
};

} // namespace velmora::test
