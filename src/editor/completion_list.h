#pragma once

#include <memory>
#include <string_view>

#include "catalogue/paramlist.h"

namespace velmora {

// A copy of `record` that owns what it holds: the flags, strings and
// optional count, and at level 1 a member list of its own with copies of the
// members (made at level 2, which own nothing further). Disposing the copy
// never touches the catalogue.
std::unique_ptr<TLibentry> CopyEntry(const TLibentry& record, int level);

// Fills `completionList` with one heading per enumeration type the record
// offers: its parameter types that carry the type prefix when it takes
// parameters, else its own result type. A type missing from `catalogue` is
// skipped; a type named twice gives two headings. Each heading is the
// catalogue's name of the type with a copy of its record. An empty prefix
// offers nothing. Returns the number of headings added.
int FillCompletionList(const TLibentry& record, const TParamlist& catalogue, std::string_view typePrefix,
                       TParamlist& completionList);

// The number of nodes the pop-up shows for the list: each heading and every
// constant under it.
int CompletionNodeCount(const TParamlist& completionList);

} // namespace velmora
