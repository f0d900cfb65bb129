#pragma once

#include <string_view>

namespace velmora {

// Letter case in this program is ASCII only, whatever the locale: type-library
// names, registry paths and the tree's search all fold A-Z to a-z and leave
// every other code unit as it is. Works for bytes and for UTF-16 code units.
template <class C>
constexpr C AsciiLower(C c)
{
    return (c >= C('A') && c <= C('Z')) ? static_cast<C>(c + ('a' - 'A')) : c;
}

// Whole-string equality ignoring ASCII letter case.
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

} // namespace velmora
