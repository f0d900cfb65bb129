#include "catalogue/name_index.h"

#include <algorithm>

#include "catalogue/collation.h"

namespace velmora {

size_t NameIndex::Hash::operator()(std::string_view name) const
{
    return static_cast<size_t>(FoldedNameHash(name));
}

bool NameIndex::Equal::operator()(std::string_view a, std::string_view b) const
{
    return NamesEqual(a, b);
}

NameIndex::NameIndex(const TParamlist& list)
{
    buckets_.reserve(static_cast<size_t>(list.Count()));
    int i = 0;
    for (const auto& item : list.Items()) {
        auto it = buckets_.find(std::string_view(item.Name));
        if (it == buckets_.end()) it = buckets_.emplace(item.Name, std::vector<int>()).first;
        it->second.push_back(i++);
    }
}

int NameIndex::Find(std::string_view name) const
{
    auto it = buckets_.find(name);
    if (it == buckets_.end() || it->second.empty()) return -1;
    return it->second.front();
}

void NameIndex::Rename(int index, std::string_view oldName, std::string_view newName)
{
    if (auto it = buckets_.find(oldName); it != buckets_.end()) {
        auto& v = it->second;
        v.erase(std::remove(v.begin(), v.end(), index), v.end());
        if (v.empty()) buckets_.erase(it);
    }
    auto it = buckets_.find(newName);
    if (it == buckets_.end()) it = buckets_.emplace(std::string(newName), std::vector<int>()).first;
    auto& v = it->second;
    v.insert(std::lower_bound(v.begin(), v.end(), index), index);
}

} // namespace velmora
