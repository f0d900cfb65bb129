#include "browser/object_tree_view.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

#include "browser/incremental_search.h"

namespace velmora {

namespace {

// Paints the node under the mouse in the highlight colour.
class HotTrackDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if ((option->state & QStyle::State_MouseOver) && !(option->state & QStyle::State_Selected))
            option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Highlight));
    }
};

} // namespace

ObjectTreeView::ObjectTreeView(QWidget* parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setExpandsOnDoubleClick(true);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setAutoScroll(false);
    setItemDelegate(new HotTrackDelegate(this));
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    connect(this, &QTreeView::expanded, this, &ObjectTreeView::OnExpanded);
}

void ObjectTreeView::SetTreeModel(ObjectTreeModel* model)
{
    model_ = model;
    setModel(model);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ObjectTreeView::OnRowsInserted);
}

void ObjectTreeView::SetHidden(const QModelIndex& index, bool hide)
{
    if (isRowHidden(index.row(), index.parent()) != hide) setRowHidden(index.row(), index.parent(), hide);
}

bool ObjectTreeView::IsMethod(const QModelIndex& index) const
{
    const TLibentry* entry = model_->EntryOf(index);
    return entry && entry->IsMethod;
}

void ObjectTreeView::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    // Members made later follow the method filter; types are never members.
    if (!parent.isValid() || !hideMethods_) return;
    for (int row = first; row <= last; ++row) {
        const QModelIndex child = model_->index(row, 0, parent);
        if (IsMethod(child)) setRowHidden(row, parent, true);
    }
}

void ObjectTreeView::ScrollVertically(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid()) return;
    const int x = horizontalScrollBar()->value();
    scrollTo(index, hint);
    horizontalScrollBar()->setValue(x);
}

void ObjectTreeView::ScrollFocusedIntoView()
{
    ScrollVertically(currentIndex(), QAbstractItemView::PositionAtCenter);
}

void ObjectTreeView::KeepFocusShown()
{
    const QModelIndex current = currentIndex();
    QModelIndex target = current;
    for (QModelIndex up = current; up.isValid(); up = up.parent())
        if (isRowHidden(up.row(), up.parent())) target = up.parent();
    if (target != current) setCurrentIndex(target);
}

void ObjectTreeView::TextsChanged()
{
    // The column follows its contents only when the layout is redone; a
    // repaint alone would cut longer texts off with "...".
    resizeColumnToContents(0);
    viewport()->update();
}

void ObjectTreeView::keyPressEvent(QKeyEvent* event)
{
    // Typing in the tree is the incremental search. The view's own "*"
    // (expand everything below) would never end: the tree leads back to
    // itself. Every other key opens one level at most.
    if (event->key() == Qt::Key_Asterisk) {
        keyboardSearch(event->text());
        return;
    }
    const QModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    // Focus set by the program does not scroll the view; a user walking the
    // tree with the keys must see where the focus went.
    if (currentIndex() != before) ScrollVertically(currentIndex(), QAbstractItemView::EnsureVisible);
}

void ObjectTreeView::ApplyMethodFilter(bool hide)
{
    hideMethods_ = hide;
    if (!model_ || !model_->HasRoots()) return;
    setUpdatesEnabled(false);
    // Every node made so far, in any order: only what is made can be hidden.
    std::vector<QModelIndex> stack{QModelIndex()};
    while (!stack.empty()) {
        const QModelIndex parent = stack.back();
        stack.pop_back();
        const int rows = model_->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = model_->index(row, 0, parent);
            if (parent.isValid()) SetHidden(child, hide && IsMethod(child));
            if (model_->ChildrenMade(child)) stack.push_back(child);
        }
    }
    setUpdatesEnabled(true);
    KeepFocusShown();
    ScrollFocusedIntoView();
}

void ObjectTreeView::ApplyConstantFilter(bool hide, const std::string& prefix)
{
    if (!model_ || !model_->HasRoots()) return;
    setUpdatesEnabled(false);
    const int roots = model_->rowCount();
    for (int row = 0; row < roots; ++row) {
        const QModelIndex root = model_->index(row, 0);
        const std::string& name = model_->NameOf(root);
        const bool enumeration = !prefix.empty() && name.compare(0, prefix.size(), prefix) == 0;
        SetHidden(root, hide && enumeration);
    }
    setUpdatesEnabled(true);
    KeepFocusShown();
    ScrollFocusedIntoView();
}

bool ObjectTreeView::IsShown(const QModelIndex& index) const
{
    if (!index.isValid() || isRowHidden(index.row(), index.parent())) return false;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        if (!isExpanded(up) || isRowHidden(up.row(), up.parent())) return false;
    return true;
}

QModelIndex ObjectTreeView::FirstShown() const
{
    if (!model_) return QModelIndex();
    for (int row = 0; row < model_->rowCount(); ++row)
        if (!isRowHidden(row, QModelIndex())) return model_->index(row, 0);
    return QModelIndex();
}

QModelIndex ObjectTreeView::LastShown() const
{
    if (!model_) return QModelIndex();
    QModelIndex last;
    QModelIndex parent;
    for (;;) {
        QModelIndex child;
        for (int row = model_->rowCount(parent) - 1; row >= 0 && !child.isValid(); --row)
            if (!isRowHidden(row, parent)) child = model_->index(row, 0, parent);
        if (!child.isValid()) return last;
        last = child;
        if (!isExpanded(last)) return last;
        parent = last;
    }
}

QModelIndex ObjectTreeView::FindVisible(const QString& typed, const QModelIndex& start,
                                        SearchDirection direction) const
{
    if (!model_) return QModelIndex();
    const bool ascii = std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() < 128; });
    if (!ascii) {
        return FindShown([this, &typed](const QModelIndex& index) {
            return IncrementalSearchMatches(model_->data(index).toString(), typed);
        }, start, direction);
    }
    // The path editor searches at every key, over every node on display:
    // the texts are compared as the catalogue holds them, made in one buffer
    // with the options of this moment, never as a QString each.
    const std::string bytes = typed.toStdString();
    const RenderContext ctx = model_->Context();
    std::string text;
    return FindShown([&](const QModelIndex& index) {
        text.clear();
        model_->AppendTextOf(text, index, ctx, bytes.size());
        return IncrementalSearchMatchesBytes(text, bytes);
    }, start, direction);
}

QModelIndex ObjectTreeView::FindShown(const std::function<bool(const QModelIndex&)>& matches,
                                      const QModelIndex& start, SearchDirection direction) const
{
    const bool forward = direction == SearchDirection::Forward;
    const QModelIndex wrap = forward ? FirstShown() : LastShown();
    if (!wrap.isValid()) return QModelIndex();
    // The walk goes from shown node to shown node and comes back round to
    // where it began, so it must begin at a shown one.
    QModelIndex index = IsShown(start) ? start : wrap;
    const QModelIndex origin = index;
    do {
        if (matches(index)) return index;
        index = forward ? indexBelow(index) : indexAbove(index);
        if (!index.isValid()) index = wrap;
    } while (index != origin);
    return QModelIndex();
}

void ObjectTreeView::FocusNode(const QModelIndex& index)
{
    if (!index.isValid()) return;
    setCurrentIndex(index);
    ScrollFocusedIntoView();
}

void ObjectTreeView::ExpandNode(const QModelIndex& index)
{
    if (model_ && index.isValid() && model_->CanExpand(index)) expand(index);
}

void ObjectTreeView::keyboardSearch(const QString& search)
{
    if (search.isEmpty() || !model_) return;
    const bool fresh = !searchTimer_.isValid() || searchTimer_.elapsed() > QApplication::keyboardInputInterval();
    if (fresh) searchText_.clear();
    searchText_ += search;
    searchTimer_.start();
    // A new search looks past the current node first, as list views do; a
    // continued one may stay on it.
    QModelIndex start = currentIndex();
    if (fresh && start.isValid()) start = indexBelow(start);
    const QModelIndex found = FindVisible(searchText_, start);
    if (!found.isValid()) return;
    setCurrentIndex(found);
    ScrollFocusedIntoView();
}

void ObjectTreeView::OnExpanded(const QModelIndex& index)
{
    emit Expanding(index);
    if (!model_) return;
    // The view fetches on its own only once its layout is up to date; the
    // children are wanted now, by whoever expanded the node.
    if (model_->canFetchMore(index)) model_->fetchMore(index);
    // Nothing to show: the expansion is refused.
    if (model_->rowCount(index) == 0) collapse(index);
}

void ObjectTreeView::SetHot(const QModelIndex& index)
{
    if (index == hot_) return;
    const QModelIndex old = hot_;
    hot_ = index;
    emit HotChanged(old, index);
}

void ObjectTreeView::mouseMoveEvent(QMouseEvent* event)
{
    SetHot(indexAt(event->position().toPoint()));
    QTreeView::mouseMoveEvent(event);
}

void ObjectTreeView::leaveEvent(QEvent* event)
{
    SetHot(QModelIndex());
    QTreeView::leaveEvent(event);
}

void ObjectTreeView::mousePressEvent(QMouseEvent* event)
{
    emit MousePressed();
    QTreeView::mousePressEvent(event);
}

bool ObjectTreeView::viewportEvent(QEvent* event)
{
    // A node's text is shown as a tooltip only when it does not fit; what
    // a marker has to say about the node follows it.
    if (event->type() == QEvent::ToolTip && model_) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QRect rect = visualRect(index);
        const int textWidth = index.isValid() ? sizeHintForIndex(index).width() : 0;
        const bool cut = textWidth > rect.width() || rect.left() + textWidth > viewport()->width();
        QStringList tip;
        if (index.isValid() && cut) tip << model_->data(index).toString();
        const QString marks = model_->data(index, Qt::ToolTipRole).toString();
        if (!marks.isEmpty()) tip << marks;
        if (!tip.isEmpty())
            QToolTip::showText(help->globalPos(), tip.join(QStringLiteral("\n\n")), viewport(), rect);
        else
            QToolTip::hideText();
        return true;
    }
    return QTreeView::viewportEvent(event);
}

void ObjectTreeView::startDrag(Qt::DropActions)
{
    DragFocused();
}

void ObjectTreeView::DragFocused()
{
    if (!model_ || !currentIndex().isValid()) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(model_->mimeData({currentIndex()}));
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    emit DragEnded();
}

} // namespace velmora
