#include "catalogue/paramlist.h"

#include <algorithm>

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
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return CompareNames(a.Name, b.Name) < 0; });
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
