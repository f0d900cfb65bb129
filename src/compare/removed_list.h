#pragma once

#include <QTreeWidget>

#include "catalogue/catalogue_comparison.h"
#include "render/render_context.h"

namespace velmora {

class OtherVersion;

// What only the other version has, which the tree cannot show as nodes of
// its own: its types, and under each type that both versions have the
// members it lost, struck through in grey. It sits below the tree while a
// comparison shows.
class RemovedList : public QTreeWidget {
    Q_OBJECT
public:
    explicit RemovedList(QWidget* parent = nullptr);

    // Lists what only the other version of `comparison` has (nothing for
    // null), in `ctx`'s language and display options. The differences are
    // borrowed until the next Fill.
    void Fill(const CatalogueComparison* comparison, const OtherVersion* other, const RenderContext& ctx);
    // Writes the texts again in `ctx`.
    void RefreshTexts(const RenderContext& ctx);
    // Whether anything is listed.
    bool Empty() const { return topLevelItemCount() == 0; }
    // Selects the entry of `type` (the type a node of the tree belongs to)
    // and scrolls it into view; selects nothing when the list has none.
    void ShowType(const TypeDifference* type);

signals:
    // The user chose an item: a type that only the other version has, or
    // `member` (null for the type's own entry) of a type that both have.
    void Chosen(const TypeDifference& type, const ItemDifference* member);
    // The user activated (double-click, Enter) the entry of a type that
    // both versions have.
    void TypeActivated(const TypeDifference& type);

private:
    QTreeWidgetItem* ItemOf(const TypeDifference* type) const;
    QString TextOf(const QTreeWidgetItem* item, const RenderContext& ctx) const;
    // The difference an entry stands for: its type's, and the member's
    // (null for the type's own entry).
    const TypeDifference& TypeAt(const QTreeWidgetItem* item) const;
    const ItemDifference* MemberAt(const QTreeWidgetItem* item) const;

    const CatalogueComparison* comparison_ = nullptr;
    const OtherVersion* other_ = nullptr;
};

} // namespace velmora
