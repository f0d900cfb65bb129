#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/paramlist.h"

namespace velmora {

// A lookup by name over a TParamlist that gives the same answer as IndexOf
// (the first item whose name is equal under the catalogue collation) in
// constant time. It follows renames made through Rename.
class NameIndex {
public:
    explicit NameIndex(const TParamlist& list);

    // Index of the first item of that name, or -1.
    int Find(std::string_view name) const;

    // Records that item `index` was renamed from `oldName` to `newName`.
    void Rename(int index, std::string_view oldName, std::string_view newName);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const;
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // Every index under a name, ascending, from `head` on. Linking renames
    // in ascending order, so the index taken out of a bucket is its first:
    // moving `head` past it keeps a catalogue of many types of one name
    // linear, where erasing from the vector's front made it quadratic.
    struct Bucket {
        std::vector<int> indices;
        size_t head = 0;
        bool Empty() const { return head == indices.size(); }
        int First() const { return indices[head]; }
        void Insert(int index);
        void Erase(int index);
    };
    std::unordered_map<std::string, Bucket, Hash, Equal> buckets_;
};

} // namespace velmora
