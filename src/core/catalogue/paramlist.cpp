#include "catalogue/paramlist.h"

#include <algorithm>
#include <numeric>

#include "catalogue/collation.h"
#include "common/errors.h"

namespace velmora {

TLibentry::TLibentry() = default;
TLibentry::~TLibentry() = default;

void TLibentry::AdoptMembers(std::unique_ptr<TParamlist> members)
{
    OwnedMembers = std::move(members);
    Members = OwnedMembers.get();
}

TParamlist::TParamlist() = default;

TParamlist::~TParamlist()
{
    Clearlist();
}

void TParamlist::CheckIndex(int index) const
{
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
}

const std::string& TParamlist::Name(int index) const
{
    CheckIndex(index);
    return items_[static_cast<size_t>(index)].Name;
}

TLibentry* TParamlist::Entry(int index) const
{
    CheckIndex(index);
    return items_[static_cast<size_t>(index)].Entry.get();
}

int TParamlist::IndexOf(std::string_view name) const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (NamesEqual(items_[i].Name, name)) return static_cast<int>(i);
    return -1;
}

void TParamlist::Sort()
{
    // Sorting positions and moving each item once is cheaper than letting
    // the merge sort move items (a string and an entry each) at every pass.
    std::vector<uint32_t> order(items_.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [this](uint32_t a, uint32_t b) { return CompareNames(items_[a].Name, items_[b].Name) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(items_.size());
    for (uint32_t i : order) sorted.push_back(std::move(items_[i]));
    items_.swap(sorted);
}

void TParamlist::Put(int index, std::string name)
{
    CheckIndex(index);
    items_[static_cast<size_t>(index)].Name = std::move(name);
}

std::unique_ptr<TLibentry> TParamlist::Delete(int index)
{
    CheckIndex(index);
    auto it = items_.begin() + index;
    std::unique_ptr<TLibentry> entry = std::move(it->Entry);
    items_.erase(it);
    return entry;
}

int TParamlist::AddObject(std::string name, std::unique_ptr<TLibentry> entry)
{
    items_.push_back(Item{std::move(name), std::move(entry)});
    return Count() - 1;
}

void TParamlist::Clearlist()
{
    // Entries own at most their own member list, whose entries own nothing,
    // so this disposes exactly two levels and leaves borrowed lists alone.
    items_.clear();
}

} // namespace velmora
