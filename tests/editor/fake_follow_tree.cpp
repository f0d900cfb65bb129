/*
 * Implements the fake tree over a flat outline, where a node's children are the nodes after it
 * with a greater level. FollowSearch and FocusItemNode recompute the nodes on display from the
 * expanded flags each time. They find the focused node among them and give Walk a start position
 * and a predicate. Walk wraps round and moves focused_ to the first match. focused_ is -1 while
 * nothing is focused.
 */
#include "editor/fake_follow_tree.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/ascii.h"

namespace velmora::test {

namespace {

bool BeginsWithIgnoringCase(std::u16string_view text, std::u16string_view typed)
{
    // Only a prefix is compared, with letter case folded by AsciiLower. An empty typed text
    // matches any node, and "WIDGETKi" matches "WidgetKind".
    if (typed.size() > text.size()) return false;
    for (size_t i = 0; i < typed.size(); ++i)
        if (AsciiLower(text[i]) != AsciiLower(typed[i])) return false;
    return true;
}

} // namespace

std::optional<FollowNode> FakeFollowTree::FocusedNode() const
{
    if (focused_ < 0) return std::nullopt;
    const Node& n = nodes_[static_cast<size_t>(focused_)];
    return FollowNode{n.text, n.method, n.readOnly, n.resultType};
}

bool FakeFollowTree::HasChildren(int node) const
{
    const size_t next = static_cast<size_t>(node) + 1;
    // Only the next node is checked: "app" at level 0, followed by a level-1 node, has children;
    // "quit()", followed by another level-1 node, has none.
    return next < nodes_.size() && nodes_[next].level > nodes_[static_cast<size_t>(node)].level;
}

void FakeFollowTree::ExpandFocusedNode()
{
    if (focused_ < 0 || !HasChildren(focused_)) return;
    nodes_[static_cast<size_t>(focused_)].expanded = true;
    ++expansions_;
}

std::vector<int> FakeFollowTree::Shown() const
{
    std::vector<int> shown;
    int hiddenBelow = -1;  // the level below which nodes are hidden
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        // A collapsed node hides every later node deeper than it, and the first node at its level
        // or above ends the hiding. With only "app" expanded, its level-1 children show, the
        // collapsed "widgets: Widgets" hides levels 2 to 5, and "widget" shows again.
        if (hiddenBelow >= 0 && n.level > hiddenBelow) continue;
        hiddenBelow = -1;
        shown.push_back(static_cast<int>(i));
        if (!n.expanded) hiddenBelow = n.level;
    }
    return shown;
}

void FakeFollowTree::FocusFirstNode()
{
    focused_ = nodes_.empty() ? -1 : 0;
}

template <class Match>
bool FakeFollowTree::Walk(const std::vector<int>& shown, size_t start, bool forward, Match matches)
{
    const size_t count = shown.size();
    for (size_t step = 0; step < count; ++step) {
        // Backwards, count is added before subtracting, so the unsigned index never goes below
        // zero. With 9 shown nodes and start 0, step 1 gives 8, the last.
        const size_t at = forward ? (start + step) % count : (start + count - step) % count;
        if (matches(nodes_[static_cast<size_t>(shown[at])].text)) {
            focused_ = shown[at];
            return true;
        }
    }
    return false;
}

bool FakeFollowTree::FollowSearch(std::u16string_view typed, SearchFrom from)
{
    const std::vector<int> shown = Shown();
    if (shown.empty()) return false;
    const auto it = std::find(shown.begin(), shown.end(), focused_);
    // Without a shown focused node, the walk is placed at the first shown node.
    const size_t at = it == shown.end() ? 0 : static_cast<size_t>(it - shown.begin());
    const size_t count = shown.size();
    const auto matches = [typed](std::u16string_view text) { return BeginsWithIgnoringCase(text, typed); };
    switch (from) {
    case SearchFrom::Focused: return Walk(shown, at, true, matches);
    case SearchFrom::AfterFocused: return Walk(shown, (at + 1) % count, true, matches);
    case SearchFrom::BeforeFocused: return Walk(shown, (at + count - 1) % count, false, matches);
    }
    return false;
}

bool FakeFollowTree::FocusItemNode()
{
    const std::vector<int> shown = Shown();
    if (shown.empty()) return false;
    const auto it = std::find(shown.begin(), shown.end(), focused_);
    const size_t at = it == shown.end() ? 0 : static_cast<size_t>(it - shown.begin());
    return Walk(shown, at, true, [](std::u16string_view text) { return IsItemNodeText(text); });
}

int FakeFollowTree::Find(std::u16string_view text) const
{
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].text == text) return static_cast<int>(i);
    ADD_FAILURE() << "no node " << std::string(text.begin(), text.end());
    return 0;
}

std::u16string FakeFollowTree::FocusedText() const
{
    return focused_ < 0 ? std::u16string() : nodes_[static_cast<size_t>(focused_)].text;
}

} // namespace velmora::test
