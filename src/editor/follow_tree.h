#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// What the editor reads of the tree's focused node.
struct FollowNode {
    // The node's display text.
    std::u16string Text;
    bool IsMethod = false;
    bool ReadOnly = false;
    std::u16string ResultType;
};

// Where a follow search begins, among the nodes on display.
enum class SearchFrom {
    Focused,        // at the focused node itself, forwards
    AfterFocused,   // at the node after it, forwards
    BeforeFocused,  // at the node before it, backwards
};

// The object tree as the editor drives it while the user types: it reads the
// focused node and asks the tree to expand it or to move the focus. Searches
// walk the nodes on display (shown, with every ancestor expanded) in display
// order, wrapping round from one end to the other, and stop at the first
// match or when they are back where they began.
class FollowTree {
public:
    virtual ~FollowTree() = default;

    virtual bool HasNodes() const = 0;
    // The focused node; nothing when no node is focused.
    virtual std::optional<FollowNode> FocusedNode() const = 0;
    // Expands the focused node when it has (or can make) children.
    virtual void ExpandFocusedNode() = 0;
    // Focuses and selects the first node on display.
    virtual void FocusFirstNode() = 0;
    // Focuses and selects the first node, from `from` on, whose text begins
    // with `typed` by the tree's own search comparison. Returns whether a
    // node matched; the focused node counts when the walk comes back to it.
    virtual bool FollowSearch(std::u16string_view typed, SearchFrom from) = 0;
    // Focuses and selects the first node, from the focused one forwards,
    // whose name is Item (a collection's item member), in whatever letter
    // case and with or without its parameters and result shown. Returns
    // whether one was found.
    virtual bool FocusItemNode() = 0;
};

// Whether a node text is that of an Item member: "Item" in any letter case,
// followed by a blank, "(", ":" or nothing.
bool IsItemNodeText(std::u16string_view text);

} // namespace velmora
