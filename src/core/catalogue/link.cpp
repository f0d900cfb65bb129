/*
 * Links a catalogue in one pass over its types, using a NameIndex that is renamed in step as sort
 * markers are stripped. A lookup therefore finds what IndexOf would find at that moment: types
 * already passed go by their stripped names, later ones still by their marked names.
 * Object-returning members then borrow the member list of the type they return.
 */
#include "catalogue/link.h"

#include <string>

#include "catalogue/name_index.h"
#include "catalogue/singular_type.h"

namespace velmora {

namespace {

TParamlist* MembersOf(const TParamlist& catalogue, int index)
{
    const TLibentry* type = catalogue.Entry(index);
    // Null when the type at that index has no entry.
    return type ? type->Members : nullptr;
}

// Strips the sort markers from type `i` and keeps the index in step.
void RemoveMarkers(TParamlist& catalogue, NameIndex& index, int i)
{
    // name refers to the stored string, so Rename has to run before Put overwrites it.
    const std::string& name = catalogue.Name(i);
    size_t cut = 0;
    if (name.starts_with("_")) cut = 1;
    // "_zzFoo" gives cut 3 and becomes "Foo", "zzBar" becomes "Bar", "_Foo" becomes "Foo", and
    // "Foo" is left alone.
    if (std::string_view(name).substr(cut).starts_with("zz")) cut += 2;
    if (cut == 0) return;
    std::string stripped = name.substr(cut);
    index.Rename(i, name, stripped);
    catalogue.Put(i, std::move(stripped));
}

// The element type of a collection, for its "Item" member.
void LinkCollectionItem(const TParamlist& catalogue, const NameIndex& index, const std::string& typeName,
                        TLibentry& member)
{
    std::string singular;
    // The lookup goes through the index, so types renamed earlier are found under their stripped
    // names.
    const int found = FindSingularType(typeName, [&](std::string_view n) { return index.Find(n); }, singular);
    // When no singular type is found, the member is left as it was.
    if (found < 0) return;
    member.ResultType = std::move(singular);
    member.ReturnsObject = true;
    member.Members = MembersOf(catalogue, found);
}

} // namespace

void LinkCatalogue(TParamlist& catalogue)
{
    NameIndex index(catalogue);
    for (int i = 0; i < catalogue.Count(); ++i) {
        RemoveMarkers(catalogue, index, i);
        const TLibentry* type = catalogue.Entry(i);
        if (!type || !type->Members) continue;
        // Read after RemoveMarkers, so this is the stripped name.
        const std::string& typeName = catalogue.Name(i);
        for (const auto& item : type->Members->Items()) {
            if (!item.Entry) continue;
            TLibentry& member = *item.Entry;
            if (member.ReturnsObject) {
                const int found = index.Find(member.ResultType);
                // When the result type is not found, Members keeps its earlier value.
                if (found >= 0) member.Members = MembersOf(catalogue, found);
            }
            // A property whose ParamTypes and ResultType are both "Color" becomes a plain
            // read-write property with no parameters.
            if (!member.IsMethod && member.ParamTypes == member.ResultType) {
                member.ParamNames.clear();
                member.ParamTypes.clear();
                member.ReadOnly = false;
            }
            // Runs after the clearing above, so a property whose parameters were cleared cannot
            // match here.
            if (item.Name.starts_with("Item") && member.ParamNames == "Index")
                LinkCollectionItem(catalogue, index, typeName, member);
        }
    }
}

} // namespace velmora
