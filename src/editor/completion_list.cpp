/*
 * Builds the completion pop-up's list of enumeration types for a catalogue record.
 * FillCompletionList reads the record's parameter types (a string of names split by "|"), or else
 * its result type. It looks up each name that begins with the type prefix in the catalogue and
 * appends a heading carrying a copy from CopyEntry. CompletionNodeCount then counts the headings
 * plus the members directly under them.
 */
#include "editor/completion_list.h"

#include <string>

namespace velmora {

namespace {

bool BeginsWith(std::string_view text, std::string_view prefix)
{
    // An empty prefix begins nothing: a library without one has no
    // enumeration types to offer.
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

void AddHeading(const TParamlist& catalogue, int index, TParamlist& completionList)
{
    // Level 1 makes the heading's own copy carry its members, which become the constants shown
    // under it.
    completionList.AddObject(catalogue.Name(index), CopyEntry(*catalogue.Entry(index), 1));
}

} // namespace

std::unique_ptr<TLibentry> CopyEntry(const TLibentry& record, int level)
{
    auto copy = std::make_unique<TLibentry>();
    copy->IsMethod = record.IsMethod;
    copy->ReturnsObject = record.ReturnsObject;
    copy->ReadOnly = record.ReadOnly;
    copy->ParamNames = record.ParamNames;
    copy->ParamTypes = record.ParamTypes;
    copy->Description = record.Description;
    copy->ResultType = record.ResultType;
    copy->OptionalCount = record.OptionalCount;
    // Stopping at level 2, or when there are no members, limits a copy to two levels: heading,
    // then constants.
    if (level >= 2 || !record.Members) return copy;
    auto members = std::make_unique<TParamlist>();
    members->Reserve(static_cast<size_t>(record.Members->Count()));
    for (const TParamlist::Item& item : record.Members->Items()) {
        // A list item may stand without an entry; its copy then gets an
        // empty one, so every node of the pop-up has a record.
        members->AddObject(item.Name, item.Entry ? CopyEntry(*item.Entry, 2) : std::make_unique<TLibentry>());
    }
    // The new list is handed over only after it is fully built, so the copy's members stay unset
    // when the source has none.
    copy->AdoptMembers(std::move(members));
    return copy;
}

int FillCompletionList(const TLibentry& record, const TParamlist& catalogue, std::string_view typePrefix,
                       TParamlist& completionList)
{
    // Returns before anything is read, so an empty prefix never touches the list.
    if (typePrefix.empty()) return 0;
    const int before = completionList.Count();
    // A record with no parameter names is judged by its result type alone, which gives at most one
    // heading.
    if (record.ParamNames.empty()) {
        if (BeginsWith(record.ResultType, typePrefix)) {
            const int index = catalogue.IndexOf(record.ResultType);
            if (index >= 0 && catalogue.Entry(index)) AddHeading(catalogue, index, completionList);
        }
        return completionList.Count() - before;
    }
    // Only the parameter types that carry the prefix are offered; the
    // others are passed over.
    const std::string barPrefix = "|" + std::string(typePrefix);
    std::string_view types = record.ParamTypes;
    // Example: types "Long|XyShape|XyLine" with prefix "Xy". "|Xy" is found at 4 and 5 characters
    // are cut, which leaves "XyShape|XyLine".
    if (!BeginsWith(types, typePrefix)) {
        const size_t next = types.find(barPrefix);
        if (next == std::string_view::npos) return 0;
        types.remove_prefix(next + 1);
    }
    while (BeginsWith(types, typePrefix)) {
        // On the last name find gives npos, so substr takes the rest of the string. Here the loop
        // takes "XyShape", then cuts 8 characters and takes "XyLine".
        const std::string_view name = types.substr(0, types.find('|'));
        const int index = catalogue.IndexOf(name);
        if (index >= 0 && catalogue.Entry(index)) AddHeading(catalogue, index, completionList);
        const size_t next = types.find(barPrefix);
        if (next == std::string_view::npos) break;
        types.remove_prefix(next + 1);
    }
    // This counts only the headings added by this call; items already in the list are not
    // included.
    return completionList.Count() - before;
}

int CompletionNodeCount(const TParamlist& completionList)
{
    int count = 0;
    for (const TParamlist::Item& item : completionList.Items()) {
        ++count;
        // Only one level is counted, which matches the two levels CopyEntry builds.
        if (item.Entry && item.Entry->Members) count += item.Entry->Members->Count();
    }
    return count;
}

} // namespace velmora
