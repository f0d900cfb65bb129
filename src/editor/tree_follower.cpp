/*
 * Adapts the tree panel's model and view to the FollowTree calls the path editor makes. Each call
 * reads or moves the view's focused index, and node texts and entry flags come from the model at
 * that index. Searches start at, after or before the focused node and move the focus only when
 * they find something, so the focused node is the state every call shares.
 */
#include "editor/tree_follower.h"

#include "browser/incremental_search.h"
#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"
#include "browser/text_conversion.h"
#include "browser/tree_panel.h"

namespace velmora {

namespace {

// Wraps the UTF-16 code units as QChars without converting them; the size counts code units, so
// surrogate pairs stay whole.
QString QStringOf(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

} // namespace

bool TreeFollower::HasNodes() const
{
    return tree_.TreeModel()->HasRoots();
}

std::optional<FollowNode> TreeFollower::FocusedNode() const
{
    const QModelIndex focused = tree_.View()->FocusedIndex();
    // With no focused node the answer is nothing, not a node with empty text.
    if (!focused.isValid()) return std::nullopt;
    FollowNode node;
    node.Text = tree_.TreeModel()->data(focused).toString().toStdU16String();
    // A node without a catalogue entry keeps FollowNode's default flags and an empty result type.
    if (const TLibentry* entry = tree_.TreeModel()->EntryOf(focused)) {
        node.IsMethod = entry->IsMethod;
        node.ReadOnly = entry->ReadOnly;
        node.ResultType = ToQString(entry->ResultType).toStdU16String();
    }
    return node;
}

void TreeFollower::ExpandFocusedNode()
{
    ObjectTreeView* view = tree_.View();
    view->ExpandNode(view->FocusedIndex());
}

void TreeFollower::FocusFirstNode()
{
    ObjectTreeView* view = tree_.View();
    view->FocusNode(view->FirstShown());
}

bool TreeFollower::FollowSearch(std::u16string_view typed, SearchFrom from)
{
    ObjectTreeView* view = tree_.View();
    const QModelIndex focused = view->FocusedIndex();
    const QString text = QStringOf(typed);
    QModelIndex start = focused;
    auto direction = ObjectTreeView::SearchDirection::Forward;
    if (from == SearchFrom::AfterFocused) {
        start = view->indexBelow(focused);
    } else if (from == SearchFrom::BeforeFocused) {
        start = view->indexAbove(focused);
        // Searching backward from the first shown node starts again at the last one.
        if (!start.isValid()) start = view->LastShown();
        direction = ObjectTreeView::SearchDirection::Backward;
    }
    const QModelIndex found = view->FindVisible(text, start, direction);
    if (found.isValid()) {
        view->FocusNode(found);
        return true;
    }
    // Nothing else matched, but the focused node may still match the longer typed text; then the
    // search counts as found and the focus stays.
    return focused.isValid() && IncrementalSearchMatches(tree_.TreeModel()->data(focused).toString(), text);
}

bool TreeFollower::FocusItemNode()
{
    ObjectTreeView* view = tree_.View();
    ObjectTreeModel* model = tree_.TreeModel();
    // Walks the shown nodes from the focused one to the first whose text IsItemNodeText accepts.
    const QModelIndex found = view->FindShown(
        [model](const QModelIndex& index) { return IsItemNodeText(model->data(index).toString().toStdU16String()); },
        view->FocusedIndex());
    if (!found.isValid()) return false;
    view->FocusNode(found);
    return true;
}

} // namespace velmora
