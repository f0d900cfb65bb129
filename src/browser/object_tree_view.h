#pragma once

#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QTreeView>

#include <functional>
#include <string>

#include "browser/object_tree_model.h"

namespace velmora {

// The view of the object tree: filters as hidden rows, the incremental search
// over visible nodes, hot tracking, and drags whose text is rendered on
// demand.
class ObjectTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit ObjectTreeView(QWidget* parent = nullptr);

    void SetTreeModel(ObjectTreeModel* model);
    ObjectTreeModel* TreeModel() const { return model_; }

    // The focused node's index; invalid without one.
    QModelIndex FocusedIndex() const { return currentIndex(); }

    // "Hide methods/functions": every member node that stands for a method
    // is hidden while `hide` holds; root nodes are left alone. Nodes made
    // later follow the same rule.
    void ApplyMethodFilter(bool hide);
    // "Hide constants": root nodes whose name begins with `prefix` (case-
    // sensitive; an empty prefix begins nothing) are hidden while `hide`
    // holds; member nodes are left alone.
    void ApplyConstantFilter(bool hide, const std::string& prefix);

    enum class SearchDirection { Forward, Backward };

    // The first visible node from `start` on (in display order, or against
    // it, wrapping round at either end) whose text matches `typed` by the
    // incremental search's comparison; invalid when none does.
    QModelIndex FindVisible(const QString& typed, const QModelIndex& start,
                            SearchDirection direction = SearchDirection::Forward) const;
    // The same walk for the first node that `matches`.
    QModelIndex FindShown(const std::function<bool(const QModelIndex&)>& matches, const QModelIndex& start,
                          SearchDirection direction = SearchDirection::Forward) const;
    // The first and the last node on display; invalid for an empty tree.
    QModelIndex FirstShown() const;
    QModelIndex LastShown() const;

    // Focus set by the program (the path editor following what is typed):
    // the node becomes the focused and only selected one, scrolled into view
    // up or down.
    void FocusNode(const QModelIndex& index);
    // Expands the node when it has children or can make them.
    void ExpandNode(const QModelIndex& index);

    // Starts a drag of the focused node, whose text the model renders.
    void DragFocused();

    void keyboardSearch(const QString& search) override;

    // The focused node, scrolled into view up or down, centred; the view
    // never scrolls sideways for it, so the starts of the texts stay in view.
    void ScrollFocusedIntoView();
    // After a display change: the column takes the width of the texts now.
    void TextsChanged();

signals:
    // The node under the mouse changed (either may be invalid).
    void HotChanged(const QModelIndex& oldHot, const QModelIndex& newHot);
    void MousePressed();
    // A node was asked to expand (also when it turns out to have nothing).
    void Expanding(const QModelIndex& index);
    void DragEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    bool viewportEvent(QEvent* event) override;

private:
    void OnExpanded(const QModelIndex& index);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void SetHidden(const QModelIndex& index, bool hide);
    void SetHot(const QModelIndex& index);
    // Whether the node is on display: not hidden, and its ancestors expanded.
    bool IsShown(const QModelIndex& index) const;
    bool IsMethod(const QModelIndex& index) const;
    // Scrolls up or down only, keeping the horizontal position.
    void ScrollVertically(const QModelIndex& index, ScrollHint hint);
    // A filter that hid the focused node moves the focus to the nearest
    // ancestor that stays shown (none for a hidden type).
    void KeepFocusShown();

    ObjectTreeModel* model_ = nullptr;
    bool hideMethods_ = false;
    QPersistentModelIndex hot_;
    QString searchText_;
    QElapsedTimer searchTimer_;
};

} // namespace velmora
