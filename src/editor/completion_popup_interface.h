#pragma once

class QModelIndex;

namespace velmora {

// What the path editor asks of the completion pop-up: to offer the
// enumeration values that fit a node of the object tree, and to go away. The
// pop-up implements it and is handed to PathEditor::SetCompletionPopup; until
// then the editor asks this one, which offers nothing.
class CompletionPopupInterface {
public:
    virtual ~CompletionPopupInterface() = default;

    // Fills and shows the pop-up for `node` of the object tree, unless it is
    // shown already.
    virtual void ShowCompletion(const QModelIndex& node) { (void)node; }
    // Hides and empties the pop-up (and clears the status line it wrote).
    virtual void HideCompletion() {}
};

} // namespace velmora
