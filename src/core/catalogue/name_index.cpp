/*
 * Maps each name, compared under the catalogue collation, to a bucket of ascending item indexes.
 * Hashing and equality both fold letter case, so "Foo" and "FOO" share a bucket. Find returns the
 * bucket's lowest live index, which is the answer IndexOf gives. Rename moves an index from one
 * bucket to another, and each bucket's head offset makes removing its first index a constant-time
 * step.
 */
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
    // There is at most one bucket per item, so this reserve avoids rehashing.
    buckets_.reserve(static_cast<size_t>(list.Count()));
    int i = 0;
    for (const auto& item : list.Items()) {
        // The transparent hash lets the map be searched with a string_view. Indexes are pushed in
        // list order, so each bucket starts out ascending.
        auto it = buckets_.find(std::string_view(item.Name));
        if (it == buckets_.end()) it = buckets_.emplace(item.Name, Bucket()).first;
        it->second.indices.push_back(i++);
    }
}

int NameIndex::Find(std::string_view name) const
{
    auto it = buckets_.find(name);
    if (it == buckets_.end() || it->second.Empty()) return -1;
    return it->second.First();
}

void NameIndex::Rename(int index, std::string_view oldName, std::string_view newName)
{
    if (auto it = buckets_.find(oldName); it != buckets_.end()) {
        it->second.Erase(index);
        // The bucket is dropped once its last live index leaves.
        if (it->second.Empty()) buckets_.erase(it);
    }
    auto it = buckets_.find(newName);
    if (it == buckets_.end()) it = buckets_.emplace(std::string(newName), Bucket()).first;
    it->second.Insert(index);
}

void NameIndex::Bucket::Insert(int index)
{
    // At the end, in constant time, when renames come in ascending order.
    if (Empty() || indices.back() < index) {
        indices.push_back(index);
        return;
    }
    const auto at = std::lower_bound(indices.begin() + std::ptrdiff_t(head), indices.end(), index);
    // An index already present is not inserted a second time.
    if (at == indices.end() || *at != index) indices.insert(at, index);
}

void NameIndex::Bucket::Erase(int index)
{
    if (Empty()) return;
    if (First() == index) {
        // Taking the first index only moves head forward, which costs constant time.
        ++head;
    } else {
        const auto at = std::lower_bound(indices.begin() + std::ptrdiff_t(head), indices.end(), index);
        if (at != indices.end() && *at == index) indices.erase(at);
    }
    // Give back the space of the dead front once it is the larger part.
    if (head > indices.size() / 2) {
        // With {2,5,9} and head 0, Erase(2) sets head to 1, and 1 > 3/2 does not hold. Erase(5)
        // then sets head to 2, and 2 > 1 does hold, so the front is cut off, leaving {9} with head
        // 0.
        indices.erase(indices.begin(), indices.begin() + std::ptrdiff_t(head));
        head = 0;
    }
}

} // namespace velmora
