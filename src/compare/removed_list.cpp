/*
 * Lists what only the other version has, as a two-level tree. Each removed type is a grey,
 * struck-through top entry. Each type both versions share that lost members gets a plain entry,
 * with the lost members struck through beneath it. Entries hold only indexes into the borrowed
 * comparison, in item data roles, and TypeAt and MemberAt turn them back into differences. Fill
 * therefore has to run again before that comparison goes away. RefreshTexts writes the texts
 * separately, so a language change rewrites them without rebuilding the items.
 */
#include "compare/removed_list.h"

#include <QHeaderView>

#include "browser/text_conversion.h"
#include "compare/other_version.h"
#include "render/member_text.h"

namespace velmora {

namespace {

// Where an entry keeps the positions of its difference: the type's in the
// comparison, the member's in the type (-1 for the type's own entry).
constexpr int kTypeRole = Qt::UserRole;
constexpr int kMemberRole = Qt::UserRole + 1;

// Makes an entry for type index `type` and member index `member`, where -1 marks the type's own
// entry. Entries with `gone` set get the grey, struck-through look of what the shown version
// lacks.
QTreeWidgetItem* MakeItem(int type, int member, bool gone)
{
    auto* item = new QTreeWidgetItem();
    item->setData(0, kTypeRole, type);
    item->setData(0, kMemberRole, member);
    if (gone) {
        QFont font;
        font.setStrikeOut(true);
        item->setFont(0, font);
        item->setForeground(0, QBrush(QColor(0x80, 0x80, 0x80)));
    }
    return item;
}

} // namespace

RemovedList::RemovedList(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("RemovedList"));
    setColumnCount(1);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double-click on a type goes to it in the tree.
    setExpandsOnDoubleClick(false);
    // As wide as the list, or as its longest text with a scroll bar.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
    // Only what the user chooses shows in the panel: following the tree
    // moves the current entry too.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Only changes made while the list has focus are reported. The null current item left
        // after clear() is ignored.
        if (item && hasFocus()) emit Chosen(TypeAt(item), MemberAt(item));
    });
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // Only a shared type's own entry can be activated. Member entries and removed types have
        // no node in the tree to go to.
        if (item && !MemberAt(item) && TypeAt(item).Type.Kind != DifferenceKind::Removed)
            emit TypeActivated(TypeAt(item));
    });
}

const TypeDifference& RemovedList::TypeAt(const QTreeWidgetItem* item) const
{
    // The stored index is valid only against the comparison that Fill last saw.
    return comparison_->Types[size_t(item->data(0, kTypeRole).toInt())];
}

const ItemDifference* RemovedList::MemberAt(const QTreeWidgetItem* item) const
{
    const int member = item->data(0, kMemberRole).toInt();
    return member < 0 ? nullptr : &TypeAt(item).Members[size_t(member)];
}

void RemovedList::Fill(const CatalogueComparison* comparison, const OtherVersion* other, const RenderContext& ctx)
{
    clear();
    comparison_ = comparison;
    other_ = other;
    // If either is null, the list stays cleared and keeps its old header.
    if (!comparison_ || !other_) return;
    setHeaderLabel(QStringLiteral("Only in ") + ToQString(other_->Name()));
    QList<QTreeWidgetItem*> items;
    for (size_t t = 0; t < comparison_->Types.size(); ++t) {
        const TypeDifference& type = comparison_->Types[t];
        if (type.Type.Kind == DifferenceKind::Removed) {
            // A removed type gets no children, because the comparison lists members only for types
            // that both versions have.
            items << MakeItem(int(t), -1, true);
            continue;
        }
        QTreeWidgetItem* group = nullptr;
        for (size_t m = 0; m < type.Members.size(); ++m) {
            if (type.Members[m].Kind != DifferenceKind::Removed) continue;
            // The group entry is created on the first removed member, so a shared type that lost
            // nothing gets no entry. For example, members Added, Removed, Removed give one group
            // with two children.
            if (!group) items << (group = MakeItem(int(t), -1, false));
            group->addChild(MakeItem(int(t), int(m), true));
        }
    }
    addTopLevelItems(items);
    RefreshTexts(ctx);
    expandAll();
}

QString RemovedList::TextOf(const QTreeWidgetItem* item, const RenderContext& ctx) const
{
    const ItemDifference& type = TypeAt(item).Type;
    const RenderContext otherCtx = other_->Context(ctx);
    // Lost members and removed types are named through the other version's context, because their
    // entries live in its catalogue. A shared type's group uses its new name in the shown context.
    if (const ItemDifference* member = MemberAt(item))
        return ToQString(NodeText(member->OldName, member->OldEntry, false, otherCtx));
    if (type.Kind == DifferenceKind::Removed) return ToQString(NodeText(type.OldName, nullptr, true, otherCtx));
    return ToQString(NodeText(type.NewName, nullptr, true, ctx));
}

void RemovedList::RefreshTexts(const RenderContext& ctx)
{
    if (!comparison_) return;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        top->setText(0, TextOf(top, ctx));
        for (int j = 0; j < top->childCount(); ++j) top->child(j)->setText(0, TextOf(top->child(j), ctx));
    }
}

QTreeWidgetItem* RemovedList::ItemOf(const TypeDifference* type) const
{
    if (!comparison_ || !type) return nullptr;
    // Pointer subtraction recovers the position of `type` in Types, so `type` has to point into
    // comparison_->Types. Only top-level entries are searched.
    const int wanted = int(type - comparison_->Types.data());
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->data(0, kTypeRole).toInt() == wanted) return topLevelItem(i);
    return nullptr;
}

void RemovedList::ShowType(const TypeDifference* type)
{
    QTreeWidgetItem* item = ItemOf(type);
    // Blocked so that following the tree emits nothing.
    const QSignalBlocker quiet(this);
    if (!item) {
        // When the focused node's type has no entry, the selection is cleared but the current item
        // stays.
        clearSelection();
        return;
    }
    setCurrentItem(item);
    scrollToItem(item, QAbstractItemView::PositionAtTop);
}

} // namespace velmora
