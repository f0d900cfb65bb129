#include "catalogue/catalogue_comparison.h"

#include <algorithm>
#include <utility>

#include "catalogue/collation.h"
#include "catalogue/name_pairing.h"

namespace velmora {

namespace {

// What a list item without entry, or a type without member list, compares
// as: an entry with every value empty, a list with no items.
const TLibentry kNoEntry;
const TParamlist kNoMembers;

const TParamlist& MembersOf(const TLibentry* type)
{
    return type && type->Members ? *type->Members : kNoMembers;
}

ItemDifference Item(const TParamlist& olds, int oldIndex, const TParamlist& news, int newIndex, int position)
{
    ItemDifference d;
    d.Kind = oldIndex < 0 ? DifferenceKind::Added : newIndex < 0 ? DifferenceKind::Removed : DifferenceKind::Changed;
    d.OldIndex = oldIndex;
    d.NewIndex = newIndex;
    d.Position = position;
    if (oldIndex >= 0) {
        const auto& item = olds.Items()[size_t(oldIndex)];
        d.OldName = item.Name;
        d.OldEntry = item.Entry.get();
    }
    if (newIndex >= 0) {
        const auto& item = news.Items()[size_t(newIndex)];
        d.NewName = item.Name;
        d.NewEntry = item.Entry.get();
    }
    return d;
}

// Calls `visit` with every item of the two lists paired by name, in the
// order of the new list: each new item as Added or as a pair (Changed, with
// no fields yet), and each old item without partner as Removed just before
// the new item at its position.
template <typename Visit>
void VisitPaired(const TParamlist& olds, const TParamlist& news, Visit visit)
{
    const std::vector<int> partner = PairByName(olds, news);
    std::vector<int> newOf(size_t(olds.Count()), -1);
    for (size_t j = 0; j < partner.size(); ++j)
        if (partner[j] >= 0) newOf[size_t(partner[j])] = int(j);

    // (position, old index) of the removed items. A removed item belongs
    // before the new partner of the next old item that has one; when items
    // were added just before that partner, it goes before the first of them
    // that sorts after it, so that sorted lists give a report in name order.
    // Walking the old list backwards, each run of added items is passed once
    // (`cursor` keeps where the last walk into it stopped), whatever the
    // order of the lists.
    std::vector<std::pair<int, int>> removed;
    std::vector<int> cursor(size_t(news.Count()) + 1, -1);
    int next = news.Count();
    for (int i = olds.Count() - 1; i >= 0; --i) {
        if (newOf[size_t(i)] >= 0) {
            next = newOf[size_t(i)];
            continue;
        }
        int& at = cursor[size_t(next)];
        if (at < 0) at = next;
        while (at > 0 && partner[size_t(at - 1)] < 0 &&
               CompareNames(news.Items()[size_t(at - 1)].Name, olds.Items()[size_t(i)].Name) > 0)
            --at;
        removed.emplace_back(at, i);
    }
    // In old order, then stably by position: in lists of another order the
    // positions need not rise.
    std::reverse(removed.begin(), removed.end());
    std::stable_sort(removed.begin(), removed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    size_t r = 0;
    auto visitRemovedUpTo = [&](int position) {
        for (; r < removed.size() && removed[r].first <= position; ++r)
            visit(Item(olds, removed[r].second, news, -1, removed[r].first));
    };
    for (int j = 0; j < news.Count(); ++j) {
        visitRemovedUpTo(j);
        visit(Item(olds, partner[size_t(j)], news, j, j));
    }
    visitRemovedUpTo(news.Count());
}

EntryFields DifferingFields(const ItemDifference& pair, EntryFields compared)
{
    const TLibentry& o = pair.OldEntry ? *pair.OldEntry : kNoEntry;
    const TLibentry& n = pair.NewEntry ? *pair.NewEntry : kNoEntry;
    EntryFields differing;
    auto check = [&](EntryField field, bool differs) {
        if (differs && compared.Has(field)) differing.Add(field);
    };
    check(EntryField::NameCase, pair.OldName != pair.NewName);
    check(EntryField::IsMethod, o.IsMethod != n.IsMethod);
    check(EntryField::ReturnsObject, o.ReturnsObject != n.ReturnsObject);
    check(EntryField::ReadOnly, o.ReadOnly != n.ReadOnly);
    check(EntryField::ParamNames, o.ParamNames != n.ParamNames);
    check(EntryField::ParamTypes, o.ParamTypes != n.ParamTypes);
    check(EntryField::OptionalCount, o.OptionalCount != n.OptionalCount);
    check(EntryField::ResultType, o.ResultType != n.ResultType);
    check(EntryField::Description, o.Description != n.Description);
    return differing;
}

// A type's own values are its name and description; the rest of a type
// entry is never set.
EntryFields TypeFields(EntryFields compared)
{
    EntryFields fields;
    for (EntryField field : {EntryField::NameCase, EntryField::Description})
        if (compared.Has(field)) fields.Add(field);
    return fields;
}

// Finds the added or changed item at `newIndex` in a list ordered by
// Position with removed items first among equals.
template <typename T, typename Difference>
const T* FindAtNewIndex(const std::vector<T>& items, int newIndex, Difference difference)
{
    auto key = [](const ItemDifference& d) {
        return std::pair(d.Position, d.Kind == DifferenceKind::Removed ? 0 : 1);
    };
    const auto it = std::lower_bound(items.begin(), items.end(), std::pair(newIndex, 1),
                                     [&](const T& item, const auto& k) { return key(difference(item)) < k; });
    if (it == items.end() || difference(*it).NewIndex != newIndex) return nullptr;
    return &*it;
}

} // namespace

const ItemDifference* TypeDifference::FindMember(int newIndex) const
{
    return FindAtNewIndex(Members, newIndex, [](const ItemDifference& d) -> const ItemDifference& { return d; });
}

const TypeDifference* CatalogueComparison::FindType(int newIndex) const
{
    return FindAtNewIndex(Types, newIndex, [](const TypeDifference& t) -> const ItemDifference& { return t.Type; });
}

const TypeDifference* CatalogueComparison::FindTypeOfMembers(const TParamlist* newMembers) const
{
    if (!newMembers) return nullptr;
    for (const TypeDifference& type : Types)
        if (type.Type.Kind == DifferenceKind::Changed && type.Type.NewEntry &&
            type.Type.NewEntry->Members == newMembers)
            return &type;
    return nullptr;
}

CatalogueComparison CompareCatalogues(const TParamlist& oldCatalogue, const TParamlist& newCatalogue,
                                      const ComparisonOptions& options)
{
    CatalogueComparison result;
    ComparisonCounts& counts = result.Counts;
    const EntryFields typeFields = TypeFields(options.Fields);

    VisitPaired(oldCatalogue, newCatalogue, [&](const ItemDifference& type) {
        TypeDifference difference{type, {}};
        switch (type.Kind) {
        case DifferenceKind::Added: ++counts.TypesAdded; break;
        case DifferenceKind::Removed: ++counts.TypesRemoved; break;
        case DifferenceKind::Changed:
            difference.Type.Changed = DifferingFields(type, typeFields);
            VisitPaired(MembersOf(type.OldEntry), MembersOf(type.NewEntry), [&](ItemDifference member) {
                switch (member.Kind) {
                case DifferenceKind::Added: ++counts.MembersAdded; break;
                case DifferenceKind::Removed: ++counts.MembersRemoved; break;
                case DifferenceKind::Changed:
                    member.Changed = DifferingFields(member, options.Fields);
                    if (member.Changed.Empty()) return;
                    ++counts.MembersChanged;
                    break;
                }
                difference.Members.push_back(member);
            });
            if (difference.Type.Changed.Empty() && difference.Members.empty()) return;
            ++counts.TypesChanged;
            break;
        }
        result.Types.push_back(std::move(difference));
    });
    return result;
}

} // namespace velmora
