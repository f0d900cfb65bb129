#pragma once

#include <vector>

#include "catalogue/paramlist.h"

namespace velmora {

// Pairs the items of two lists by name as the catalogue collation compares
// names. A name that occurs several times in a list (overloads merged from
// several interfaces) pairs in order: its k-th item in the old list with its
// k-th item in the new list. Returns, for each item of the new list, the
// index of its partner in the old list, or -1 when it has none.
std::vector<int> PairByName(const TParamlist& oldList, const TParamlist& newList);

} // namespace velmora
