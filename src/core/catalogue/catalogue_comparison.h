#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "catalogue/paramlist.h"

namespace velmora {

// The values of an entry that a comparison looks at. A type is compared by
// its name's letter case and its description, a member by all of them.
enum class EntryField : uint8_t {
    NameCase,  // names that the collation finds equal, spelt in another case
    IsMethod,
    ReturnsObject,
    ReadOnly,
    ParamNames,  // for an enumeration constant: its value
    ParamTypes,
    OptionalCount,
    ResultType,
    Description,
};

// Every field, in the order in which a member's changes are listed.
inline constexpr std::array<EntryField, 9> kEntryFields = {
    EntryField::NameCase,   EntryField::IsMethod,      EntryField::ReturnsObject,
    EntryField::ReadOnly,   EntryField::ParamNames,    EntryField::ParamTypes,
    EntryField::OptionalCount, EntryField::ResultType, EntryField::Description};

// A set of fields.
class EntryFields {
public:
    constexpr EntryFields() = default;
    static constexpr EntryFields All() { return EntryFields((1u << kEntryFields.size()) - 1); }

    constexpr bool Has(EntryField field) const { return (bits_ & Bit(field)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr void Add(EntryField field) { bits_ = uint16_t(bits_ | Bit(field)); }
    constexpr void Remove(EntryField field) { bits_ = uint16_t(bits_ & ~Bit(field)); }
    friend constexpr bool operator==(EntryFields, EntryFields) = default;

private:
    constexpr explicit EntryFields(unsigned bits) : bits_(uint16_t(bits)) {}
    static constexpr uint16_t Bit(EntryField field) { return uint16_t(1u << unsigned(field)); }
    uint16_t bits_ = 0;
};

enum class DifferenceKind : uint8_t { Added, Removed, Changed };

// One type or member that differs between the old and the new catalogue.
// Names and entries are borrowed from the two compared catalogues, which
// must outlive the comparison unchanged. An entry pointer may be null even
// for a side that has the item (a list item without entry); which sides have
// it is told by Kind and the indexes.
struct ItemDifference {
    DifferenceKind Kind = DifferenceKind::Changed;
    int OldIndex = -1;  // position in the old list; -1 when added
    int NewIndex = -1;  // position in the new list; -1 when removed
    // Where the item belongs in the order of the new list: NewIndex, or for a
    // removed item the position of the new item that it is listed before:
    // the partner of the nearest item after it in the old list that both
    // lists have (the new list's count when there is none), or the first of
    // the items added just before that partner that sorts after it.
    int Position = 0;
    std::string_view OldName;
    std::string_view NewName;
    const TLibentry* OldEntry = nullptr;
    const TLibentry* NewEntry = nullptr;
    // For Changed: the fields whose values differ (for a type: its own
    // fields, which may be none when only its members differ).
    EntryFields Changed;
};

// A type that was added, removed or changed. Members are given for a type
// that both catalogues have, and only those that differ, ordered by
// Position with a removed member before the member at its position.
struct TypeDifference {
    ItemDifference Type;
    std::vector<ItemDifference> Members;

    // The added or changed member at `newIndex` of the new type's member
    // list, or null when that member is unchanged.
    const ItemDifference* FindMember(int newIndex) const;
};

struct ComparisonCounts {
    int TypesAdded = 0;
    int TypesRemoved = 0;
    int TypesChanged = 0;  // types in both with any difference, their members' included
    int MembersAdded = 0;
    int MembersRemoved = 0;
    int MembersChanged = 0;
};

struct ComparisonOptions {
    // The fields compared; a field left out never makes a difference.
    EntryFields Fields = EntryFields::All();
};

// What differs between two linked catalogues: the types that differ, ordered
// by Position as their members are, and how many of each kind.
struct CatalogueComparison {
    std::vector<TypeDifference> Types;
    ComparisonCounts Counts;

    bool Equal() const { return Types.empty(); }

    // The added or changed type at `newIndex` of the new catalogue, or null.
    const TypeDifference* FindType(int newIndex) const;
    // The changed type whose member list in the new catalogue is `newMembers`
    // (what an object-returning member's Members points at), or null.
    const TypeDifference* FindTypeOfMembers(const TParamlist* newMembers) const;
};

// Compares the old and the new version of a catalogue. Types are paired by
// name as the catalogue collation compares names, and so are the members of
// a pair of types; a name that occurs more than once in a list pairs in
// order. An item without a partner is added or removed: renames are not
// guessed.
CatalogueComparison CompareCatalogues(const TParamlist& oldCatalogue, const TParamlist& newCatalogue,
                                      const ComparisonOptions& options = {});

} // namespace velmora
