#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The type of the items of a collection named `name` ("Documents"): the
// name without its final "s" when `find` knows such a type ("Document"),
// else, when that ends in "e", without the "e" too, an "i" before it
// becoming "y" ("Stories": "Story"; "Boxes": "Box"). `find` returns a
// type's index or -1. Returns the index found and sets `singular`, or -1.
template <class Find>
int FindSingularType(std::string_view name, Find&& find, std::string& singular)
{
    if (name.empty() || name.back() != 's') return -1;
    singular.assign(name.substr(0, name.size() - 1));
    int found = find(std::string_view(singular));
    if (found >= 0 || singular.empty() || singular.back() != 'e') return found;
    singular.pop_back();
    if (!singular.empty() && singular.back() == 'i') singular.back() = 'y';
    return find(std::string_view(singular));
}

} // namespace velmora
