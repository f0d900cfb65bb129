#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TParamlist;

// One type, member or constant of the catalogue. A plain record; a freshly
// made entry has false flags, empty strings, OptionalCount 0 and no Members.
//
// Ownership of Members: a type entry of the catalogue (and a copy of one in
// the completion list) owns its member list, held in OwnedMembers, and Members
// points at it. A member entry only borrows: its Members points at the list
// owned by the type it returns (set by LinkCatalogue) and it owns nothing, so
// disposing a catalogue goes exactly two levels deep and never frees a
// borrowed list.
struct TLibentry {
    bool IsMethod = false;
    bool ReturnsObject = false;
    bool ReadOnly = false;
    // Parameter names joined by "|"; for a constant, its value text.
    std::string ParamNames;
    // Parameter type names joined by "|"; empty for constants.
    std::string ParamTypes;
    std::string Description;
    // Result type name; "const" (the variable kind) for constants.
    std::string ResultType;
    int32_t OptionalCount = 0;

    TParamlist* Members = nullptr;
    std::unique_ptr<TParamlist> OwnedMembers;

    TLibentry();
    ~TLibentry();
    TLibentry(const TLibentry&) = delete;
    TLibentry& operator=(const TLibentry&) = delete;

    // Makes this entry the owner of `members` (a type or completion entry).
    void AdoptMembers(std::unique_ptr<TParamlist> members);
};

// An ordered list of names, each with an attached entry (which may be absent).
// Items keep insertion order; duplicates are allowed; the order changes only
// through Sort. Index errors throw "List index out of bounds (%d)".
class TParamlist {
public:
    struct Item {
        std::string Name;
        std::unique_ptr<TLibentry> Entry;
    };

    TParamlist();
    ~TParamlist();
    TParamlist(const TParamlist&) = delete;
    TParamlist& operator=(const TParamlist&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }

    const std::string& Name(int index) const;
    TLibentry* Entry(int index) const;

    // Index of the first item whose name equals `name` under the catalogue
    // collation (whole name, letter case ignored), or -1.
    int IndexOf(std::string_view name) const;

    // Reorders all items by name under the catalogue collation (stable).
    void Sort();

    // Replaces an item's name; the entry stays.
    void Put(int index, std::string name);

    // Removes an item and hands its entry to the caller instead of disposing it.
    [[nodiscard]] std::unique_ptr<TLibentry> Delete(int index);

    // Appends an item; returns its index.
    int AddObject(std::string name, std::unique_ptr<TLibentry> entry);

    // Disposes every entry (and the member lists that type entries own) and
    // empties the list.
    void Clearlist();

    void Reserve(size_t count) { items_.reserve(count); }

    // The catalogue text file (see catalogue_file.cpp). LoadFromFile appends
    // the types it reads and sets `libraryTitle` from the first line;
    // SaveToFile writes `libraryTitle` as the first line.
    void LoadFromFile(const std::string& fileName, std::string& libraryTitle);
    void SaveToFile(const std::string& fileName, const std::string& libraryTitle) const;

    const std::vector<Item>& Items() const { return items_; }

private:
    void CheckIndex(int index) const;

    std::vector<Item> items_;
};

} // namespace velmora
